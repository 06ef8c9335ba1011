#pragma once
// CImExLekt: the worker of the course-data file exchanged with the course
// planning program Lekt: one tab-separated text file of subjects ("FA"),
// course lessons ("UN"), their placements ("SP"), students ("ST"), course
// choices ("KW"), course bands ("UF") and band conditions ("BB"); teachers
// ("LE") are only read. Each line is one interchange record; the worker
// only moves columns into numbered fields and back.
//
// An import with "import lessons" takes the subject, teacher, lesson and
// placement lines and resolves the lesson references of the other lines by
// the lesson keys of the same file (the lessons' foreign keys); without it
// those lines are skipped and references name lesson numbers.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/imexdatei.h"
#include "model/satzfelder.h"

class CImExLekt : public CImExFile {
public:
    CImExLekt(char modus, std::filesystem::path pfad);

    // One line into the record by its code; any other code leaves the
    // fields empty, so that nothing is imported. 0.
    int ReadRecord(CImExSatz& satz) override;
    // The line of the record's kind; lessons without a student list and
    // sequences that are no course band write nothing. 0.
    int WriteRecord(CImExSatz& satz) override;

    // The whole file: subjects, course lessons, placements, students,
    // choices, bands and band conditions in this order. 0, or the negative
    // result of opening or writing the file.
    int Export();

    void SetImportUnterricht(bool an) { m_bImportUnterricht = an; }
    [[nodiscard]] bool GetImportUnterricht() const { return m_bImportUnterricht; }

private:
    // The texts of the fields, in their order.
    [[nodiscard]] static std::vector<std::string> Spalten(const CImExSatz& satz,
                                                          std::initializer_list<CImExFeld> felder);
    // The code and the columns into the line; no separator after the last.
    void ZeileSchreiben(std::string_view code, const std::vector<std::string>& spalten);

    bool m_bImportUnterricht = true;
};
