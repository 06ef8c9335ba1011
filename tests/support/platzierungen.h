#pragma once
// The placements of a lesson as day * 100 + period, in the order of its
// periods: what a test compares between two copies of a school.

#include <vector>

#include "model/unt.h"

namespace testenv {

inline std::vector<int> Platzierungen(CUnt& unt)
{
    std::vector<int> ergebnis;
    int tag = 0;
    int stunde = 0;
    for (int i = 0; i < unt.m_nStunden; ++i) {
        if (unt.GetTagStunde(i, tag, stunde) == 0) ergebnis.push_back(tag * 100 + stunde);
    }
    return ergebnis;
}

}  // namespace testenv
