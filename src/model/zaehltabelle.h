#pragma once
// CZaehlTabelle: a counter table of the day statistics: values summed per
// letter (in the order the letters first came) and per period of the day.

#include <cstdint>
#include <utility>
#include <vector>

class CZaehlTabelle {
public:
    // No letters; the period counters 0 to `stundenProTag`, all 0.
    void Reset(int stundenProTag);
    // Adds the value to the letter's entry (appended when missing) and to
    // the period's counter (a period outside the counters adds to none).
    void Add(int wert, char buchstabe, int stunde);
    // The sum of the letters' values.
    [[nodiscard]] int Total() const;
    // The letter's value; 0 when it has none.
    [[nodiscard]] int Get(char buchstabe) const;
    // The period's counter; 0 outside the counters.
    [[nodiscard]] int GetStunde(int stunde) const;
    [[nodiscard]] const std::vector<std::pair<int, char>>& GetEintraege() const { return m_Eintraege; }

private:
    std::vector<std::pair<int, char>> m_Eintraege;  // value, letter
    std::vector<std::int16_t> m_Stunden;
};
