#pragma once
// CCodeZaehler: counts keyed by a one-character code, with one running sum
// per period of the day. The calendar keeps two per school day for its
// substitution statistics; the statistics reports add the days of a date
// range into their own. The code is a substitution kind number or an
// absence code letter; the owner decides which (CCodeWert::GetText).

#include <cstdint>
#include <string>
#include <vector>

struct CCodeWert {
    // Mode "+": the code is a substitution kind number; any other mode: an
    // absence code letter.
    [[nodiscard]] std::string GetText(char modus) const;

    std::int32_t m_nWert = 0;
    char m_cCode = 0;
};

class CCodeZaehler {
public:
    // Empties the code values; the period sums become periods per day + 1
    // zeros.
    void Reset();
    // Adds the value to the entry of the code (a new entry when there is
    // none) and to the period sum at the index; returns that period sum
    // (null for an index outside the sums, which then stay unchanged).
    std::uint16_t* Add(std::int32_t wert, char code, int periode);
    // Every entry of the other counter added with period index 0.
    void AddAll(const CCodeZaehler& other);
    // The sum of all code values.
    [[nodiscard]] int Summe() const;

    std::vector<CCodeWert> m_aWerte;
    std::vector<std::uint16_t> m_aPeriodenSummen;
};

// The display text of a substitution kind number (texts 22271, 22200,
// 22135, 22232).
std::string ZaehlerCodeText(int code);
// The display text of an absence code letter: "-" and "+" have their own
// texts, any other letter the long name of the first absence reason whose
// first attribute letter it is (a blank: a reason without attribute
// letters); "???" when none.
std::string AbsenzCodeText(char code);
