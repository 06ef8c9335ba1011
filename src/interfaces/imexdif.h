#pragma once
// CImExDif: the generic DIF/ASCII worker of the KVU series. One line of the
// file is one interchange record, in a fixed column layout per record kind:
// teachers (3, "KVU004.TXT"), students (10), teaching qualifications (15),
// holidays (16), curriculum lines (18), absence reasons (20), absences (21,
// written only), substitutions (22, written only), course choices (24),
// time requests (25 to 28 in one file), lesson sequences (29), exams (31)
// and the timetable (11: written in 6 columns, read in the 7 columns of the
// classic timetable file). Other kinds have no layout: nothing is written
// and no field is read.
//
// Writing: every value trimmed; a quoted column puts a non-empty value
// between quote characters; every column but the last is followed by the
// separator, the last one too for absences and course choices; separators
// and quotes inside a value are not escaped. Reading: quoted columns group
// separators between quotes; column 1 (for time requests column 2) is also
// the record's key.

#include <filesystem>
#include <string>

#include "interfaces/imexdatei.h"

class CImExDif : public CImExFile {
public:
    // kind: the record kind the lines carry (25 reads and writes all four
    // kinds of time requests).
    CImExDif(int art, char modus, std::filesystem::path pfad);

    [[nodiscard]] int GetArt() const { return m_nArt; }

    // Empties the fields, reads the next line, sets the record's kind (for
    // time requests the kind column 1 names: "L" teachers, "K" classes, "R"
    // rooms, "F" subjects, in either case) and fills the fields. 1 for the
    // end of the file, a blank line or a time request of another letter
    // (skipped); otherwise 0. -1 (the file fails) for a line the file
    // cannot be taken with; the message list names line and reason, and an
    // empty file.
    int ReadRecord(CImExSatz& satz) override;
    // Builds the line of the record's current kind and writes it (nothing
    // for an empty line). 0.
    int WriteRecord(CImExSatz& satz) override;

private:
    int m_nArt;
    // The lines read that named something; a file without one is empty.
    bool m_bZeileGelesen = false;
};
