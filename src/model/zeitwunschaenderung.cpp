#include "model/zeitwunschaenderung.h"

#include "base/zeitwunscharray.h"
#include "model/element.h"
#include "model/optimiererdienste.h"
#include "model/stpel.h"
#include "model/zeitraster.h"

namespace {

bool HatZeitwunschFolgen(const CElement& element)
{
    return element.m_cArt == 'K' || element.m_cArt == 'L' || element.m_cArt == 'R';
}

}  // namespace

SZeitwunschVorher ZeitwunschAenderung(const CElement& element)
{
    SZeitwunschVorher vorher;
    if (!HatZeitwunschFolgen(element)) return vorher;
    vorher.element = &element;
    vorher.name = element.m_strName;
    const int slots = TheZeitraster().GetStunden();
    vorher.werte.assign(static_cast<std::size_t>(slots) + 1, 0);
    for (int s = 1; s <= slots; ++s) vorher.werte[static_cast<std::size_t>(s)] = element.GetZeitwunsch(s);
    return vorher;
}

void ZeitwunschAenderung(CElement& element, const SZeitwunschVorher& vorher)
{
    if (vorher.element != &element || vorher.name != element.m_strName) return;
    auto* stpEl = dynamic_cast<CStpEl*>(&element);
    if (stpEl == nullptr) return;
    for (std::size_t s = 1; s < vorher.werte.size(); ++s) {
        if (vorher.werte[s] != CZeitwunschArray::kGesperrt) continue;
        if (element.GetZeitwunsch(static_cast<int>(s)) == CZeitwunschArray::kGesperrt) continue;
        if (CStpElSlot* slot = stpEl->m_aSlots.GetSlot(static_cast<int>(s))) slot->m_nZustand &= ~CStpElSlot::kMarkiert;
    }
    if (element.m_cArt != 'K' && element.m_cArt != 'L') return;
    if (IOptimiererDienste* optimierer = GetOptimiererDienste()) optimierer->ElementNeuBerechnen(*stpEl);
}
