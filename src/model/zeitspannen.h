#pragma once
// CZeitSpannen: an element's blocked spans in the minute timetable, each a
// day of the week (from 1), a start minute and a length in minutes. The
// element owns its list; the minute planner reads and edits it.

#include <cstdint>
#include <vector>

struct CZeitSpanne {
    std::uint16_t m_nTag = 0;
    std::uint16_t m_nBeginn = 0;  // minute of the day
    std::uint16_t m_nLaenge = 0;  // minutes

    friend bool operator==(const CZeitSpanne&, const CZeitSpanne&) = default;
};

class CZeitSpannen {
public:
    [[nodiscard]] bool IsEqual(const CZeitSpannen& other) const { return m_aSpannen == other.m_aSpannen; }

    std::vector<CZeitSpanne> m_aSpannen;
};
