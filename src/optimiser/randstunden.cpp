#include "optimiser/randstunden.h"

#include "model/elliste.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"

void MarkEdgePeriods(CStpEl& element)
{
    const CZeitraster& raster = TheZeitraster();
    const int n = std::min(raster.GetStunden(), static_cast<int>(element.m_aSlots.size()) - 1);
    for (int i = 1; i <= n; ++i) element.m_aSlots[static_cast<std::size_t>(i)].m_nZustand &= ~elstunde::kRandFrei;
    const auto schritt = [&element, &raster](int i, bool& lauf, std::uint8_t kante) {
        CStpElSlot& slot = element.m_aSlots[static_cast<std::size_t>(i)];
        if ((raster.GetStunde(i)->m_nFlags & kante) != 0) lauf = true;
        if (slot.m_pUnt != nullptr || (slot.m_nZustand & elstunde::kGeschlossen) != 0) {
            lauf = false;
        } else if (lauf && element.GetZeitwunsch(i) <= 3) {
            slot.m_nZustand |= elstunde::kRandFrei;
        }
    };
    bool lauf = false;
    for (int i = 1; i <= n; ++i) schritt(i, lauf, CZrStunde::kErsteHalbtag);
    lauf = false;
    for (int i = n; i >= 1; --i) schritt(i, lauf, CZrStunde::kLetzteHalbtag);
}

void MarkEdgePeriodsAll(const CElListe& liste)
{
    for (const auto& element : liste.Elemente()) {
        auto* stpEl = dynamic_cast<CStpEl*>(element.get());
        if (stpEl != nullptr && (stpEl->m_Planung.m_nOptFlags & CStpElPlanung::kVorbereiten) != 0) MarkEdgePeriods(*stpEl);
    }
}
