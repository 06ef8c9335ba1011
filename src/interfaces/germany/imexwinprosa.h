#pragma once
// CImExWinprosa: the worker of the course-data file of Winprosa, the course
// planning of Baden-Württemberg: one ';'-separated text file of course
// lessons ("Ku", one line per coupling line), students ("St"), course
// choices ("KW"), course bands ("BA") and placements ("ZT", written only).
// Every field is followed by ';', the last one too. Each "Ku" line read
// makes a new lesson.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "interfaces/imexdatei.h"

class CImExWinprosa : public CImExFile {
public:
    // Options of the lesson, placement and band records: a coupling line
    // with its classes, a band with its lessons in one record.
    static constexpr int kOptListen = 0x10;

    CImExWinprosa(char modus, std::filesystem::path pfad);

    // One line into the record by its code; any other code leaves the
    // fields empty, so that nothing is imported. 0.
    int ReadRecord(CImExSatz& satz) override;
    // The line of the record's kind; lessons without students and
    // sequences that are no course band write nothing. 0.
    int WriteRecord(CImExSatz& satz) override;

    // The five kinds in the file's order (lessons, students, choices,
    // bands, placements) into the open file, the progress range set to each
    // kind's count. The last kind's result.
    int ExportAlle();

private:
    // Appends the text and its ';'.
    void Spalte(std::string_view text) { AppendFeld(m_strZeile, text, 0, 0); }

    // The key of the next new lesson: -1, -2, ...
    int m_nUntZaehler = -1;
};

// The batch export: the path given, else "Exportpath" of section
// "BWWinprosa", else "kvwinprosa.txt"; no progress, no messages. 0, or the
// negative result of opening or writing the file, with the file error's
// text in `fehler` when one is given.
int ExportWinprosa(const std::string& pfad, std::string* fehler = nullptr);
