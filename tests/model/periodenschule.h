#pragma once
// Periods for the period manager's tests: each appended to the manager's
// list as the periods dialog appends it.

#include <memory>
#include <string>

#include "model/periodenverw.h"
#include "support/testenv.h"

namespace periodenschule {

inline CPeriode& Neu(CPeriodenVerw& verw, const std::string& name, int vonYmd, int bisYmd, CPeriode* mutter = nullptr)
{
    auto periode = std::make_unique<CPeriode>();
    periode->m_strName = name;
    periode->m_Von = testenv::Datum(vonYmd);
    periode->m_Bis = testenv::Datum(bisYmd);
    periode->m_pMutter = mutter;
    verw.m_apPerioden.push_back(std::move(periode));
    return *verw.m_apPerioden.back();
}

}  // namespace periodenschule
