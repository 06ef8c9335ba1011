// The lesson's side of the lesson list: its period copies and the class
// indexes the planning list sorts by.

#include <algorithm>

#include "base/periodenzahl.h"
#include "model/elementpositionen.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/unt.h"
#include "model/untperioden.h"

int CUnt::GetKopien(std::vector<CUnt*>& kopien)
{
    kopien.clear();
    if (GetPeriodenZahl() > 1 && m_pPerioden != nullptr) {
        m_pPerioden->Collect(kopien, 0);
    } else if (!IsGeloescht()) {
        kopien.push_back(this);
    }
    return static_cast<int>(kopien.size());
}

void CUnt::UpdateKlaIndexe(const CElementPositionen* klassen)
{
    m_aKlaIndexe.clear();
    for (const CKla* kla : m_apKla) {
        if (kla == nullptr) continue;
        // A class the positions do not know (of another kind, or added
        // since) is looked for in its list.
        int index = klassen != nullptr && kla->m_cArt == klassen->GetArt() ? klassen->Position(kla) : -1;
        if (index < 0) index = ElementIndex(kla);
        m_aKlaIndexe.push_back(static_cast<std::uint16_t>(index));
    }
    std::sort(m_aKlaIndexe.begin(), m_aKlaIndexe.end());
}
