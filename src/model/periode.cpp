// The period record: copying and the descendants through the mother links.

#include "model/periode.h"

#include <algorithm>

#include "model/periodenverw.h"

void CPeriode::CopyFrom(const CPeriode& other)
{
    const std::string mutterName = std::move(m_strMutterName);
    *this = other;
    m_strMutterName = mutterName;
}

int CPeriode::GetTochterPerioden(std::vector<CPeriode*>& result) const
{
    result.clear();
    for (const auto& periode : ThePeriodenVerw().m_apPerioden) {
        if (periode.get() != this && PeriodeStammtVon(periode.get(), this)) result.push_back(periode.get());
    }
    return static_cast<int>(result.size());
}

bool PeriodeStammtVon(const CPeriode* periode, const CPeriode* vorfahr)
{
    if (periode == nullptr || vorfahr == nullptr) return false;
    const auto& liste = ThePeriodenVerw().m_apPerioden;
    CPeriode* erste = liste.empty() ? nullptr : liste.front().get();
    std::vector<const CPeriode*> besucht;
    for (const CPeriode* p = periode; p != nullptr; p = p->m_pMutter) {
        if (p == vorfahr) return true;
        if (std::find(besucht.begin(), besucht.end(), p) != besucht.end()) {
            // The mother links form a loop: cut it here. Hanging the period
            // under the first period would close the loop again when that
            // period lies on it (or is this period itself).
            const bool ersteImKreis = erste == nullptr || std::find(besucht.begin(), besucht.end(), erste) != besucht.end();
            for (const auto& schnitt : liste) {
                if (schnitt.get() == p) schnitt->m_pMutter = ersteImKreis ? nullptr : erste;
            }
            if (ersteImKreis) return false;
            besucht.clear();
            p = erste;
            if (p == vorfahr) return true;
        }
        besucht.push_back(p);
    }
    return false;
}
