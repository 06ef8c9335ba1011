#pragma once
// CATMDLDatei: the files of the extra-duty window. The MDL file
// ("KVMDL.BRZ") reports one month (or several, one after the other) of the
// selected teachers' extra duty to the salary office: a header record per
// month, then per teacher a block of semicolon-separated records (1 the
// teacher, 2 and 3 the week accounts, 4 the class-teacher and K values, 5
// the statistics entries, 6 the lessons of kinds "H" and "X"), each kind
// after its head line. The external-teacher FMD file tells the teachers'
// home schools their weeks here (fmddatei.h).
//
// Figures are integers in 1/100000 hour; MDLWert writes them as "%06.3f".

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

#include "interfaces/imexdatei.h"
#include "values/monatskonto.h"

class CElement;

// Output kinds of the MDL file.
inline constexpr int kMdlUndStatistik = 1;
inline constexpr int kNurMdl = 2;
inline constexpr int kNurStatistik = 3;

// "%06.3f" of v / 100000 ("-0.000" becomes "00.000").
[[nodiscard]] std::string MDLWert(std::int32_t wert);
// The element's alias name, else its short name, in upper case; empty for
// no element.
[[nodiscard]] std::string ExportKurzname(const CElement* element);
// The build date of the record layout, "Mar 22 2006", as yyyymmdd.
[[nodiscard]] std::string MdlVersionsDatum();

class CATMDLDatei : public CImExFile {
public:
    CATMDLDatei(std::filesystem::path pfad, bool september, int ausgabeArt, bool fremdlehrer);

    // The accounts to write (the caller's; they outlive the writes) and
    // their month 1-12.
    void SetKonten(const CMonatsKonten& konten, int monat)
    {
        m_pKonten = &konten;
        m_nMonat = monat;
    }
    // The clock of the header; the current local time unless set.
    void SetUhr(const std::tm& uhr) { m_Uhr = uhr; }

    // The header record of the month.
    void SchreibeKopf();
    // The teacher blocks of the month, in account order; the number of
    // teachers written.
    int Schreiben();
    // The external-teacher FMD file: the header with the school's own
    // number, the year and the month, then one teacher line per week
    // account.
    void SchreibeFMD(int jahr, int monat);

private:
    // False when the teacher is skipped.
    bool SchreibeLehrer(const CMonatsKonto& konto);
    void SchreibeWoche(const CLe& lehrer, const CLeVtrKonto& woche);
    void SchreibeWochenStatistik(const CLeVtrKonto& woche);
    void SchreibeStatistik(const CMonatsStatistik& eintrag);

    bool m_bSeptember;
    int m_nAusgabeArt;
    bool m_bFremdlehrer;
    const CMonatsKonten* m_pKonten = nullptr;
    int m_nMonat = 0;
    std::tm m_Uhr{};
};
