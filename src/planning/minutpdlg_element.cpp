// A lesson's element taken out of one of its minute placements.

#include <algorithm>

#include "base/zeitbereich.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "planning/minutstp.h"

void CUnt::RemoveElementFromMinutStd(CElement& element, CUntStd& std)
{
    auto platz = std::find(std.m_apRaeume.begin(), std.m_apRaeume.end(), &element);
    if (platz == std.m_apRaeume.end()) return;
    if (m_pZeitbereich != nullptr) m_pZeitbereich->MakeCurrent(0);
    if (auto* stpEl = dynamic_cast<CStpEl*>(&element)) {
        const CStpElSlot* eintrag = stpEl->FindMinutenStd(std);
        if (eintrag != nullptr && eintrag->m_pUnt == this) {
            CMinutStp& minut = TheMinutStp();
            minut.m_pUnt = this;
            minut.m_pStd = &std;
            minut.m_pElement = stpEl;
            minut.RemoveFromElement();
        }
    }
    *platz = nullptr;
}
