#include "planning/planhist.h"

#include <utility>

#include "model/periodenverw.h"
#include "model/schule.h"
#include "model/unt.h"

CPlanListen& ThePlanListen() { return TheSchule().Teil<CPlanListen>(); }

void AddPlanHist(std::unique_ptr<CPlanHistEintrag> eintrag)
{
    if (eintrag == nullptr) return;
    ThePeriodenVerw().NotifyAenderung(CPeriodenVerw::kAktivGeaendert);
    if ((eintrag->m_nFlags & CPlanHistEintrag::kVerplant) != 0 && eintrag->m_pUnt != nullptr) {
        SetUntPlanFlag(*eintrag->m_pUnt, kUntHandVerplant);
    }
    auto& hist = ThePlanListen().m_apHist;
    hist.insert(hist.begin(), std::move(eintrag));
}

std::uint8_t GetUntPlanFlags(const CUnt& unt)
{
    return static_cast<std::uint8_t>(unt.m_aZustandPlanung[1] & (kUntHandEntplant | kUntHandVerplant));
}

void SetUntPlanFlag(CUnt& unt, std::uint8_t bit)
{
    unt.m_aZustandPlanung[1] = static_cast<std::uint8_t>(unt.m_aZustandPlanung[1] | bit);
}
