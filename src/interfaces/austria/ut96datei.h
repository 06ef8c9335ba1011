#pragma once
// CUT96Datei: the salary file of the vocational schools. Each month's
// extra duty of the selected teachers goes to the salary administration as
// fixed-width records of 80 characters, one per teacher and salary code:
//
//   1-2   "16"
//   3-9   the personnel number's first 7 characters, "0"-filled on the left
//   10-13 the salary code: 1009 actual hours (KBR teachers), 5702 and 5703
//         educator hours (not favoured, favoured), 5710 paid substitutions
//         and 5701 extra duty less its reduction (both not KBR)
//   14-34 UT96Wert of the month's sum
//   35-46 first and last day of the month, YYMMDD each
//   47-80 the file trailer: "UT" and "96" in their places, the last digit
//         of the year and the day of the year, the same in every record
//
// A record is written only for a sum above 0; a teacher whose employment
// code begins with "2" gets none. An amount of 1000 hours or more does not
// fit its seven digits: that record is not written and is listed instead.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/imexdatei.h"
#include "values/monatskonto.h"

class CLe;

// The teacher's employment code, upper-cased, is "KBR".
[[nodiscard]] bool IstKBR(const CLe& lehrer);
// Positions 14-34 of a record for a value in 1/100000 hour: "%07d" of
// (|value| + 5) / 10, 7 blanks, then "5" (0 or more) or "6" (negative) and
// 6 blanks. Empty when the amount needs more than 7 digits.
[[nodiscard]] std::string UT96Wert(std::int64_t wert);
// The trailer of a file written at the given time (positions 47-80).
[[nodiscard]] std::string UT96Schluss(const std::tm& uhr);

class CUT96Datei : public CImExFile {
public:
    explicit CUT96Datei(std::filesystem::path pfad);

    // A record left out because its amount does not fit.
    struct Abgelehnt {
        std::string m_strLehrer;  // short name
        std::string m_strCode;    // salary code
        std::int64_t m_nWert = 0; // the sum, 1/100000 hour
    };

    // The monthly accounts to write, in the order the teachers were
    // selected (the caller's; they outlive the writes).
    void SetKonten(const CMonatsKonten& konten) { m_pKonten = &konten; }
    // The clock of the trailer; the current local time unless set.
    void SetUhr(const std::tm& uhr) { m_Uhr = uhr; }

    // Writes the records of every account into the open file, stepping the
    // progress once per account. 0 when every record due was written, else
    // the number of records left out (GetAbgelehnt lists them).
    int Schreiben();
    [[nodiscard]] const std::vector<Abgelehnt>& GetAbgelehnt() const { return m_aAbgelehnt; }
    // The records the last Schreiben wrote.
    [[nodiscard]] int GetSaetze() const { return m_nSaetze; }
    // The file is not written when it closes (nothing to hand in).
    void NichtSchreiben() { Verwerfen(); }

private:
    void SchreibeKonto(const CMonatsKonto& konto, const std::string& schluss);

    const CMonatsKonten* m_pKonten = nullptr;
    std::optional<std::tm> m_Uhr;
    std::vector<Abgelehnt> m_aAbgelehnt;
    int m_nSaetze = 0;
};
