#pragma once
// CZeitwunschArray: the time requests of an element or a lesson, one value
// code per slot of the week (positions 1 .. P of the time grid; position 0
// holds no slot). An empty array has no time requests; an array with values
// has P + 1 entries. Value codes: 0 none, 1 = -3 (the slot must not be
// used), 2 = -2, 3 = -1, 4 = +1, 5 = +2, 6 = +3; corridors keep counts.

#include <cstdint>
#include <string_view>
#include <vector>

class CAsciZeilen;
class CTagesWerte;

class CZeitwunschArray {
public:
    static constexpr std::uint8_t kGesperrt = 1;  // -3

    CZeitwunschArray() = default;
    virtual ~CZeitwunschArray() = default;
    CZeitwunschArray(const CZeitwunschArray&) = default;
    CZeitwunschArray& operator=(const CZeitwunschArray&) = default;

    void Copy(const CZeitwunschArray& other) { *this = other; }
    // Length 0.
    void Empty() { m_aWerte.clear(); }
    // Length P + 1, all values 0.
    void Clear();
    // An empty array becomes length P + 1 with all values 0.
    void Allocate();
    // An array of P or fewer entries grows to P + 1.
    void EnsureSize();

    [[nodiscard]] int GetSize() const { return static_cast<int>(m_aWerte.size()); }
    // The value at a position; 0 beyond the end.
    [[nodiscard]] std::uint8_t Get(int position) const
    {
        if (position < 0 || position >= GetSize()) return 0;
        return m_aWerte[static_cast<std::size_t>(position)];
    }
    // Stores a value; nothing for a position above P, and nothing for 0
    // beyond the end (the array grows only for a value).
    void Set(int position, std::uint8_t wert);

    [[nodiscard]] bool HasValues() const;
    // True when a position first .. last (1 <= first, last <= P) has a value.
    [[nodiscard]] bool HasValueIn(int first, int last) const;
    [[nodiscard]] bool IsEqual(const CZeitwunschArray& other) const { return m_aWerte == other.m_aWerte; }

    // Combines every value of `other` into this array (MergeZeitwunsch).
    void Merge(const CZeitwunschArray& other, int flags);
    // Combines the per-weekday rules into this array; flag 4 also places the
    // free days and half-days of code 1.
    void MergeDayRules(const CTagesWerte& tageswerte, int flags);
    // The value at a position of a copy given MergeDayRules, without the copy.
    [[nodiscard]] std::uint8_t GetMitTagesregeln(const CTagesWerte& tageswerte, int flags, int position) const;
    // Value 1 at every morning slot (flag 2) and every afternoon slot (flag 1).
    void BlockHalfDays(int flags);

    // The time-request record with the given tag ("ZA") of the data file,
    // when the array has any entry: the tag, a blank, the first comma at
    // column 3, then field 1 with one character per slot 1 .. P ('0' plus the
    // value, a blank for 0).
    virtual void WriteRecord(CAsciZeilen& zeilen, std::string_view tag) const;
    // Applies a time-request record ("ZA"): the character at position i - 1
    // of field 1 gives slot i the value of the digit, when it lies from 1 to
    // `hoechsterWert` (6 for elements, 5 for lessons; a corridor takes every
    // character above '0' as its code minus 48). Other characters leave the
    // slot as it is. Field 1 is taken whole, however many blanks it holds.
    void ReadZA(std::string_view line, int hoechsterWert);

    // ---- school year and time grid ----
    // Moves every value to the new number of its slot after a time-grid
    // change (TheStundenUmnummerung): the array gets n + 1 entries, the
    // value of old slot i stands at the new slot of i, values of slots that
    // are gone are dropped; entry 0 keeps its value. An empty array stays
    // empty.
    void RemapPerioden();
    // ---- end school year and time grid ----

    std::vector<std::uint8_t> m_aWerte;
};

// Combines the value `wert` into the value at `platz`. Flag 1: only negative
// values count, and they replace positive ones; flag 2: negative values
// replace positive ones and positive ones never replace negative ones.
// Otherwise the precedence -3, +3, -2, -1, +2, +1 decides.
void MergeZeitwunsch(std::uint8_t& platz, std::uint8_t wert, int flags);
