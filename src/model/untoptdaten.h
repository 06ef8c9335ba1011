#pragma once
// CUntOptDaten: the automatic optimisation's working record of a lesson,
// made with the lesson and released with it. The lesson never reads it; the
// optimisation decides what its two arrays point to.

#include <cstdint>
#include <map>
#include <vector>

class CZeitbereich;

struct CUntOptDaten {
    // Empties both arrays and zeroes the counters.
    void Clear() { *this = CUntOptDaten(); }

    std::vector<void*> m_apErste;
    std::vector<void*> m_apZweite;
    std::int32_t m_nZaehler1 = 0;
    std::int32_t m_nZaehler2 = 0;
    // The alternative validity ranges of the lesson by key (more than one
    // entry: the lesson has alternatives) and the key and range in force;
    // the ranges are not owned.
    std::map<int, CZeitbereich*> m_Alternativen;
    int m_nAlternative = 0;
    CZeitbereich* m_pAlternative = nullptr;
};
