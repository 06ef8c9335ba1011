#pragma once
// CUntStd: one weekly placement entry of a lesson, held by value in the
// lesson's placement array: the time-grid slot it is held at and its rooms.

#include <cstdint>
#include <vector>

class CRaum;

struct CUntStd {
    // m_nFlags bits.
    static constexpr std::uint8_t kFixiert = 0x01;         // F
    static constexpr std::uint8_t kHalbePlatzierung = 0x02;
    static constexpr std::uint8_t kEingetragen = 0x04;     // registered in the occupancy cells
    static constexpr std::uint8_t kZweiteHaelfte = 0x20;   // B: only the second half of the slot
    static constexpr std::uint8_t kErsteHaelfte = 0x40;    // E: only the first half

    static constexpr std::uint8_t kKeinTag = 255;

    // No rooms; flags, day, start, length and slot 0.
    void Reset()
    {
        *this = CUntStd();
        m_nTag = 0;
    }

    std::vector<CRaum*> m_apRaeume;  // one per room row of the lesson; null = no room yet
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nTag = kKeinTag;   // minute timetable: the day
    std::uint16_t m_nBeginn = 0;      // minute timetable: minute of the day
    std::uint16_t m_nLaenge = 0;      // minute timetable: minutes
    std::int16_t m_nStunde = 0;       // slot of the week from 1; 0 = not placed, -1 = not yet set
};
