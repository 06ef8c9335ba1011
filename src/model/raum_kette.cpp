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

int CRaum::GleicheKetteAus(int optionen)
{
    CRaum* ende = GetAusweichraum();
    if (ende == nullptr || ende == this) return 0;
    int schritte = 1;
    while ((ende->m_nRaumFlags & kKettenglied) != 0 && ende->GetAusweichraum() != nullptr) {
        if (schritte >= kMaxKette) return kMaxKette;
        ende = ende->GetAusweichraum();
        ++schritte;
        if (ende == this) return schritte;
    }
    const bool glied = (m_nRaumFlags & kKettenglied) != 0;
    CStpElPlanung& eigen = m_Planung;
    CStpElPlanung& ziel = ende->m_Planung;
    if ((optionen & kKetteSpiel) != 0) {
        while (eigen.m_nSpielA < ziel.m_nSpielA) {
            if (glied && eigen.m_nSpielA == 0) break;
            --ziel.m_nSpielA;
            ++eigen.m_nSpielA;
        }
    }
    int verschoben = 0;
    if ((optionen & kKetteGewicht) != 0 && ziel.m_nSchwierigkeit1 < eigen.m_nSchwierigkeit1) {
        verschoben = (eigen.m_nSchwierigkeit1 - ziel.m_nSchwierigkeit1 + 1) / 2;
        eigen.m_nSchwierigkeit1 = static_cast<std::uint16_t>(eigen.m_nSchwierigkeit1 - verschoben);
        ziel.m_nSchwierigkeit1 = static_cast<std::uint16_t>(ziel.m_nSchwierigkeit1 + verschoben);
    }
    if ((optionen & kKetteKopie) != 0 && glied) eigen.m_nSchwierigkeit1 = ziel.m_nSchwierigkeit1;
    if ((optionen & kKetteGewicht) != 0) return verschoben;
    return schritte;
}
