#pragma once
// CLeGlaettung: the value record of one teacher, found by the teacher's
// short name: two lists of per-period values, the smoothing entries of the
// teacher's values over the school weeks (CGlaettung) and the value
// corrections (CWertKorr). The school keeps one list of them; the data file
// stores them as "0G" records (section 3, after the elements).
//
// A "0G" line holds one part of a record; field 1 is the teacher's short
// name, field 2 the part:
//   0G,<teacher>,A,<v1>~<v2>~...                  the first per-period list
//   0G,<teacher>,B,<v1>~<v2>~...                  the second per-period list
//   0G,<teacher>,G,<first week>,<last week>,<value>  a smoothing entry
//   0G,<teacher>,K,<type>,<date>,<value>,<flag letters>,<text>
//                                                  a value correction
// Numbers are decimal (0 written as an empty field), the date yyyymmdd, the
// flag letter "S" the correction's S flag.
//
// Gap: no rule describes the smoothing calculation itself (run from the
// lesson's Upis page); the entries it leaves are kept, stored and read here,
// and their presence tells that it was done.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CAsciZeilen;
class CLe;

// A smoothing entry: the teacher's value spread over the school weeks
// first .. last.
struct CGlaettung {
    std::uint8_t m_nVonWoche = 0;
    std::uint8_t m_nBisWoche = 0;
    std::int32_t m_nWert = 0;

    friend bool operator==(const CGlaettung&, const CGlaettung&) = default;
};

// A value correction of a teacher: type character, day number, value (in
// 1/1000 periods), text and the S flag (its statistics letter "S").
struct CWertKorr {
    char m_cTyp = 0;
    int m_nDatum = 0;  // day number, 0 = none
    std::int32_t m_nWert = 0;
    std::string m_strText;
    bool m_bS = false;

    // Appends "S" to the letters when the S flag is set.
    void WriteFlagLetters(std::string& buchstaben) const;

    friend bool operator==(const CWertKorr&, const CWertKorr&) = default;
};

struct CLeGlaettung {
    std::string m_strLe;  // the teacher's short name
    std::vector<std::int32_t> m_aWerte1;
    std::vector<std::int32_t> m_aWerte2;
    std::vector<CGlaettung> m_aGlaettung;
    std::vector<CWertKorr> m_aWertKorr;

    void ClearGlaettung() { m_aGlaettung.clear(); }
    void ClearWertKorr() { m_aWertKorr.clear(); }
    // True when the record holds nothing to store.
    [[nodiscard]] bool IsLeer() const;
    // The record's "0G" lines (none for an empty record).
    void WriteRecord(CAsciZeilen& zeilen) const;
};

// FindLeGlaettung option: a missing record is not created.
inline constexpr int kGlaettungNurSuchen = 1;

// The record of the teacher's short name; without one a new record is
// appended, or with option 1 null is returned.
CLeGlaettung* FindLeGlaettung(std::string_view le, int option);

// All records, in the order they were made.
std::vector<std::unique_ptr<CLeGlaettung>>& TheLeGlaettungen();

// Reads one "0G" line into the record of its teacher (made when missing).
// A line without a teacher or with an unknown part letter is passed over.
void ReadLeGlaettung(std::string_view line);

// Before a store: drops the records that hold nothing.
void PrepareGlaettung();

// AddLeWert modes.
inline constexpr int kLeWertKorrektur = 0;
inline constexpr int kLeWertGlaettung = 1;

// Finds or makes the teacher's record and adds with mode 1 a smoothing entry
// (first week, last week, value x 100), with mode 0 a value correction
// (type, date, value, text, S flag when the flag letters hold 'S'). Nothing
// is added when an equal entry is there; returns whether one was added.
bool AddLeWert(int modus, std::string_view le, char typ, int datum, int vonWoche, int bisWoche, std::int32_t wert,
               std::string_view text, std::string_view flags);

// The teacher's smoothing entries: only in Austria and when the teacher's
// record holds any; null otherwise.
[[nodiscard]] const std::vector<CGlaettung>* GetGlaettung(const CLe& lehrer);

// The smoothing calculation was done: a teacher's record holds smoothing
// entries (made by it, or read with the file).
[[nodiscard]] bool IstGlaettungBerechnet();
// Before an account needs the smoothing: message 22004 and false while the
// calculation was not done.
bool PruefeGlaettung();
// The extra-duty accounting's check before it calculates: message 22004 and
// false while the smoothing calculation it needs was not done.
// Gap: no rule describes that smoothing calculation (its results per teacher
// and week), so it counts as not done and no extra-duty figure is computed
// from nothing.
bool PruefeMdlGlaettung();
// The teacher's smoothing value of the school week: the sum of the values
// of the smoothing entries whose weeks hold it (signed); 0 without entries.
[[nodiscard]] std::int32_t GetGlaettungWoche(const CLe& lehrer, int schulwoche);

// GetWertKorrZaehler option: the sum as stored (1/1000), for counting by
// values or hours; without it whole periods (divided by 1000).
inline constexpr int kWertKorrRoh = 0x01;

// The sum of the teacher's value corrections dated von .. bis (day numbers),
// leaving out the corrections whose statistics letter is among `marken`.
[[nodiscard]] int GetWertKorrZaehler(const CLe& lehrer, int option, int von, int bis, std::string_view marken = {});
