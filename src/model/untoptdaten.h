#pragma once
// CUntOptDaten: the automatic optimisation's working record of a lesson,
// made with the lesson and released with it. The lesson never reads it; the
// optimisation decides what its two arrays point to.

#include <cstdint>
#include <vector>

struct CUntOptDaten {
    // Empties both arrays and zeroes the counters.
    void Clear() { *this = CUntOptDaten(); }

    std::vector<void*> m_apErste;
    std::vector<void*> m_apZweite;
    std::int32_t m_nZaehler1 = 0;
    std::int32_t m_nZaehler2 = 0;
};
