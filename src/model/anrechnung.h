#pragma once
// CAnrechnung: a reduction of a teacher's workload (kind letter 'C'): the
// teacher it is credited to, its value and its limit.

#include <cstdint>

#include "model/element.h"

class CLe;

class CAnrechnung : public CElement {
public:
    CAnrechnung();

    // The own fields' defaults and the kind letter.
    void Reset() override;

    CLe* m_pLe = nullptr;        // the teacher; not owned
    std::int32_t m_nWert = 0;    // 1/100000 units
    std::int32_t m_nGrenze = 0;  // limit; a reduction with a limit above 0 can be left out of the sums
};
