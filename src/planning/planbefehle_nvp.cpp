// The list of unplaced lessons of the planning windows.

#include <algorithm>

#include "model/element.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "planning/minutstp.h"
#include "planning/pdlgraster.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"

namespace {

bool NvpListeAufnehmen(const CUnt& unt, bool teil, bool minuten, bool alle)
{
    return (GetUntPlanFlags(unt) & kUntHandEntplant) != 0 || !teil || minuten || alle;
}

}  // namespace

void CPDlgBefehle::BuildNvpListe()
{
    auto& liste = ThePlanListen().m_apNvp;
    for (auto& eintrag : liste) {
        eintrag->m_nFlags = 0;
        eintrag->m_nOffen = 0;
        eintrag->m_nBeginn = 0;
        eintrag->m_pStunde = nullptr;
    }
    const bool minuten = CMinutStp::IstMinutenModus();
    if (minuten) m_Raster.SetAlleNvp(false);
    const bool alle = m_Raster.GetAlleNvp();
    for (const auto& zeiger : TheUntListe().Unterrichte()) {
        CUnt& unt = *zeiger;
        if (unt.IsGeloescht() || (unt.m_nFlags & CUnt::kIgnoriert) != 0) continue;
        int ganze = 0;
        int halbe = 0;
        const int summe = unt.GetOffeneStd(ganze, halbe);
        if (summe == 0 || (summe < 0 && !minuten)) continue;
        if (!NvpListeAufnehmen(unt, m_bTeilVerplanung, minuten, alle)) continue;
        auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e->m_pUnt == &unt; });
        CNvpEintrag* eintrag = nullptr;
        if (it != liste.end()) {
            eintrag = it->get();
        } else {
            liste.push_back(std::make_unique<CNvpEintrag>());
            eintrag = liste.back().get();
            eintrag->m_pUnt = &unt;
        }
        eintrag->m_nOffen = ganze;
        if (halbe > 0) eintrag->m_nFlags |= CNvpEintrag::kHalbOffen;
    }
    std::erase_if(liste, [](const auto& e) { return e->m_nOffen <= 0 && (e->m_nFlags & CNvpEintrag::kHalbOffen) == 0; });
    m_nNvpSumme = 0;
    const auto& hist = ThePlanListen().m_apHist;
    for (auto& eintrag : liste) {
        m_nNvpSumme += eintrag->m_nOffen;
        for (const auto& h : hist) {
            if (h->m_pUnt != eintrag->m_pUnt) continue;
            eintrag->m_pStunde = h->m_pStunde;
            eintrag->m_nBeginn = h->m_nBeginn;
            if ((h->m_nFlags & CPlanHistEintrag::kEntplant) != 0) break;
        }
    }
    MarkNvpListe(1);
}

void CPDlgBefehle::MarkNvpListe(int flags)
{
    auto& liste = ThePlanListen().m_apNvp;
    CElement* element = m_Raster.GetZeilenElement();
    if (element != nullptr) {
        int summe = 0;
        int halbe = 0;
        for (auto& eintrag : liste) {
            eintrag->m_nFlags &= static_cast<std::uint8_t>(~CNvpEintrag::kMarkiert);
            if (element->m_cArt == 'R' || eintrag->m_pUnt == nullptr || !eintrag->m_pUnt->HasElement(element, 0)) {
                continue;
            }
            eintrag->m_nFlags |= CNvpEintrag::kMarkiert;
            summe += eintrag->m_nOffen;
            if ((eintrag->m_nFlags & CNvpEintrag::kHalbOffen) != 0) ++halbe;
        }
        summe += halbe / 2;
        m_Raster.SetZeilenOffen(summe, halbe % 2 != 0);
    }
    if (!m_Raster.NvpSortierbar() || (!m_bNeuMarkieren && (flags & 1) == 0)) return;
    // exchange passes until nothing moves: marked entries first, then
    // those with a slot of their last removal
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        for (std::size_t i = 1; i < liste.size(); ++i) {
            const bool mark = (liste[i]->m_nFlags & CNvpEintrag::kMarkiert) != 0;
            const bool markVor = (liste[i - 1]->m_nFlags & CNvpEintrag::kMarkiert) != 0;
            const bool vor = (mark && !markVor) ||
                             (mark == markVor && liste[i]->m_pStunde != nullptr && liste[i - 1]->m_pStunde == nullptr);
            if (vor) {
                std::swap(liste[i], liste[i - 1]);
                getauscht = true;
            }
        }
    }
}
