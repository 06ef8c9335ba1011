#pragma once
// CAbsenzDatei: the absence file "KVABS.BRZ" of the Austrian school
// administration: per teacher of the school the whole days he was absent
// for a reason the authority records (illness, school events, leave), each
// with the authority's code of its group.
//
// A transfer writes the header line (WriteKopf) and passes every teacher
// to WriteRecord through the record walk of kind 3.

#include <ctime>
#include <filesystem>
#include <optional>

#include "interfaces/imexdatei.h"

class CAbsenzDatei : public CImExFile {
public:
    CAbsenzDatei(char modus, std::filesystem::path pfad);

    // "ABSF    ;", school number, school year, date, time, an empty field
    // and the creator tag.
    void WriteKopf();
    // A teacher record (kind 3): his "SAL" and "SAA" blocks; 1 when the
    // teacher is not reported (open name "?", home school all "0", another
    // school's teacher), else 0. Other kinds write nothing.
    int WriteRecord(CImExSatz& satz) override;

    void SetUhr(const std::tm& uhr) { m_Uhr = uhr; }

    // The counter of generated insurance numbers; it runs over the file.
    int m_nVnrZaehler = 1;

private:
    std::optional<std::tm> m_Uhr;
};
