// The occupancy snapshot of the element lists and the planning's
// recomputation of the slot flags after the occupancy changed.

#include "base/tageswerte.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/optimiererdienste.h"
#include "model/stpel.h"
#include "model/zeitraster.h"

namespace {

constexpr std::uint32_t kBelegungTagGeaendert = 1U << 30;

void BelegungVergleichen(CStpEl& element, int flags)
{
    const CZeitraster& raster = TheZeitraster();
    if ((flags & CElListe::kBelegungNeu) != 0) element.BerechneStunden();
    if ((flags & CElListe::kBelegungMerken) != 0 && (element.m_cArt == 'K' || element.m_cArt == 'L')) {
        CStpElPlanung& plan = element.m_Planung;
        plan.m_nDoppel = plan.m_nBlock = plan.m_nEinzelOffen = 0;
    }
    CTagesWerte* werte = element.GetTagesWerteZumAendern();
    const int stunden = std::min(raster.GetStunden(), static_cast<int>(element.m_aSlots.size()) - 1);
    for (int s = 1; s <= stunden; ++s) {
        CStpElSlot& slot = element.m_aSlots[static_cast<std::size_t>(s)];
        const bool belegt = slot.m_pUnt != nullptr;
        if ((flags & CElListe::kBelegungMerken) != 0) {
            if (belegt) slot.m_nZustand |= CStpElSlot::kBelegtVorher; else slot.m_nZustand &= ~CStpElSlot::kBelegtVorher;
            continue;
        }
        if (belegt == ((slot.m_nZustand & CStpElSlot::kBelegtVorher) != 0)) continue;
        element.m_Planung.m_nMarke |= CStpElPlanung::kNeuBerechnen;
        const CZrStunde* zr = raster.GetStunde(s);
        if (werte != nullptr && zr != nullptr && zr->m_nTag < CTagesWerte::kWochentage) {
            werte->m_Tag[zr->m_nTag] |= kBelegungTagGeaendert;
        }
    }
}

}  // namespace

void CElListe::MarkOccupancy(int flags)
{
    for (const auto& element : m_apElemente) {
        if (element == nullptr) continue;
        const char art = element->m_cArt;
        if (art != 'K' && art != 'L' && art != 'T') continue;
        BelegungVergleichen(static_cast<CStpEl&>(*element), flags);
    }
}

int CDaten::RecalcStpLists(int flags)
{
    IOptimiererDienste* dienste = GetOptimiererDienste();
    return dienste != nullptr ? dienste->RecalcStp(flags) : 0;
}
