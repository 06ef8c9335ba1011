#pragma once
// CUnt: a lesson. So far it holds what the placement queries read: its
// weekly placement entries and its coupling lines' room rows.

#include <cstdint>
#include <vector>

class CRaum;

// One weekly placement entry of a lesson.
struct CUntStd {
    std::vector<CRaum*> m_apRaeume;  // one per room row of the lesson; null = no room yet
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nTag = 0;     // minute-timetable day; 0 = not placed
    std::uint16_t m_nBeginn = 0;  // minute of the day
    std::uint16_t m_nLaenge = 0;  // minutes
    std::uint16_t m_nStunde = 0;  // slot of the week from 1; 0 = not placed
};

// One coupling line of a lesson (teacher, subject, classes); so far its room
// row.
struct CKoppZeile {
    std::uint8_t m_nRaumIndex = 0;  // room row of the lesson from 1; 0 = none
};

class CUnt {
public:
    // Placement entry n (from 0): -1 when the lesson has no entry n, 1 when
    // the entry is not placed (or its slot is not in the time grid), else 0
    // with the day and the period of the day of its slot.
    int GetTagStunde(int n, int& tag, int& periode) const;

    std::vector<CUntStd> m_aStd;
    std::vector<CKoppZeile> m_aKoppZeilen;
};
