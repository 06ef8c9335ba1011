#pragma once
// The days of a validity range as a text with one character per day of the
// school year, and the runs of days in such a text, for the exports that list
// the periods in which something is valid.

#include <string>
#include <string_view>

#include "base/zeitbereichbits.h"

// One character per day from the school-year start to its end: 'F' for a day
// that is not a school day (calendar bit 2), '1' for a school day in the set,
// '0' otherwise.
std::string TageBitsText(const CTageBits& tage);

// Walks the runs of such a text: a run begins with '1' and ends before the
// next '0' ('F' inside a run does not end it) or with the last character.
class CTageLaeufe {
public:
    explicit CTageLaeufe(std::string_view text) : m_strText(text) {}

    void Reset() { m_nPos = 0; }
    // The indexes of the first and last character of the next run; the
    // position moves behind it. 0 when no '1' is left, else 1.
    int NextRun(int& erster, int& letzter);

private:
    std::string m_strText;
    std::size_t m_nPos = 0;
};
