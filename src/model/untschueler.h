#pragma once
// CUntSchueler: a lesson's student list with its minimum and maximum number
// of students.

#include <cstdint>
#include <vector>

class CStudent;

struct CUntSchueler {
    // m_nLeer bits: the value was not given.
    static constexpr std::uint8_t kMinimumLeer = 0x01;
    static constexpr std::uint8_t kMaximumLeer = 0x02;

    std::vector<CStudent*> m_apStudenten;
    std::uint8_t m_nLeer = kMinimumLeer | kMaximumLeer;
    std::int16_t m_nMinimum = 0;
    std::int16_t m_nMaximum = 999;
};
