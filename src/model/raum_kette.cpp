// The alternative chain of a room and the temporary slot marks of the rooms.

#include "model/elliste.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"

bool CRaum::IsInAusweichKette(const CRaum* raum, const CRaum* kette)
{
    if (raum == nullptr || kette == nullptr) return false;
    if (raum == kette) return true;
    const CRaum* erster = kette->GetAusweichraum();
    const CRaum* glied = erster;
    for (int link = 0; link < kMaxKette && glied != nullptr && glied != kette; ++link) {
        if (glied == raum) return true;
        glied = glied->GetAusweichraum();
        if (glied == erster) break;
    }
    return false;
}

void CRaum::ClearSlotMarks(const CElListe& raeume)
{
    for (const auto& element : raeume.Elemente()) {
        auto* raum = dynamic_cast<CRaum*>(element.get());
        if (raum == nullptr || (raum->m_nRaumFlags & kSlotMarke) == 0) continue;
        raum->m_nRaumFlags &= static_cast<std::uint8_t>(~kSlotMarke);
        // In the minute timetable the upper half of the state word is the
        // start minute, not marks.
        if (IsMinutenStundenplan()) continue;
        for (std::size_t stunde = 1; stunde < raum->m_aSlots.size(); ++stunde) {
            raum->m_aSlots[stunde].m_nZustand &= ~CStpElSlot::kRaumMarke;
        }
    }
}
