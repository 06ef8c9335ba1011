#pragma once
// An absence of the element over the days (yyyymmdd), to the last period,
// appended to the substitution manager as one stored before (not new).

#include <memory>

#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "support/testenv.h"

inline CAbsenz& NeueTestAbsenz(CElement* element, int von, int bis)
{
    auto absenz = std::make_unique<CAbsenz>();
    absenz->m_nNummer = TheTavero().NeueAbsenzNr();
    absenz->m_pElement = element;
    absenz->m_Von = testenv::Datum(von);
    absenz->m_Bis = testenv::Datum(bis);
    absenz->m_nStundeBis = 6;
    absenz->SetFlag(CAbsenz::kNeu, false);
    return TheTavero().AddAbsenz(std::move(absenz));
}
