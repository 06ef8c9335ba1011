#pragma once
// CAnrechnung: a reduction of a teacher's workload (kind letter 'C'): the
// teacher it is credited to, its reason, its value and the span of days it
// holds for. Its number is also its short name; a reduction derived from a
// lesson carries the lesson's number and is not edited by hand. The text
// and the statistics letters are the element's own.

#include <cstdint>

#include "base/datum.h"
#include "model/element.h"

class CAnrechnungsGrund;
class CLe;

class CAnrechnung final : public CElement {
public:
    CAnrechnung();

    // The own fields' defaults and the kind letter.
    void Reset() override;
    // The common fields, then the own fields of a reduction source.
    void CopyFrom(const CElement& source, int flags) override;

    // A new reduction takes the next number of the reductions list (the
    // highest there plus one) and that number as its short name.
    void Registrieren();
    // True for a reduction derived from a lesson.
    [[nodiscard]] bool IsAusUnterricht() const { return m_nUntNr != 0; }

    CLe* m_pLe = nullptr;                   // the teacher; not owned
    CAnrechnungsGrund* m_pGrund = nullptr;  // the reason; not owned
    std::int32_t m_nWert = 0;               // 1/100000 units
    std::int32_t m_nGrenze = 0;  // limit; a reduction with a limit above 0 can be left out of the sums
    std::int32_t m_nUntNr = 0;   // the lesson it was derived from; 0 none
    CDatum m_Von;                // first day; empty: from the school-year start
    CDatum m_Bis;                // last day; empty: to the school-year end
};
