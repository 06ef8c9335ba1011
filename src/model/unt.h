#pragma once
// CUnt: a lesson. So far it holds its number, its weekly placement entries
// and its coupling lines; the rest follows with the lessons.

#include <cstdint>
#include <vector>

#include "model/koppzeile.h"
#include "model/untstd.h"

class CUnt {
public:
    // Placement entry n (from 0): -1 when the lesson has no entry n, 1 when
    // the entry is not placed (or its slot is not in the time grid), else 0
    // with the day and the period of the day of its slot.
    int GetTagStunde(int n, int& tag, int& periode) const;

    std::int32_t m_nNummer = 0;  // lesson number
    std::vector<CUntStd> m_aStd;
    std::vector<CKoppZeile> m_aKoppZeilen;
};
