#include "optimiser/schwierigkeit.h"

#include <algorithm>
#include <cstdint>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/knappheit.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/unteliter.h"
#include "model/untliste.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"

namespace {

constexpr std::uint16_t kSwiMax = 255;

bool SwiStop() { return (TheOptimierung().m_nLaufFlags & COptimierung::kStop) != 0; }

bool SwiWeiterleitend(const CStpEl& element)
{
    return element.m_cArt == 'R' && (static_cast<const CRaum&>(element).m_nRaumFlags & CRaum::kKettenglied) != 0;
}

std::uint16_t SwiKappe(int wert) { return static_cast<std::uint16_t>(std::clamp(wert, 0, static_cast<int>(kSwiMax))); }

// Adds the amount to the difficulties of each element of a lesson; a room
// that passes its load on adds it to its alternative room.
class CSwiAktion final : public CUntElIter {
public:
    int Visit(CElement* element) override
    {
        auto* stpEl = dynamic_cast<CStpEl*>(element);
        if (stpEl == nullptr) return 1;
        if (SwiWeiterleitend(*stpEl)) {
            if (CRaum* ziel = static_cast<CRaum*>(stpEl)->GetAusweichraum()) stpEl = ziel;
        }
        CStpElPlanung& plan = stpEl->m_Planung;
        plan.m_nSchwierigkeit1 = SwiKappe(plan.m_nSchwierigkeit1 + m_nBetrag);
        plan.m_nSchwierigkeit2 = SwiKappe(plan.m_nSchwierigkeit2 + m_nBetrag);
        return 1;
    }

    int m_nBetrag = 0;
};

}  // namespace

int SchwierigkeitsWert(int basis, int spiel)
{
    return Knappheit(static_cast<std::int16_t>(basis), static_cast<std::int16_t>(spiel));
}

int AusweichAusgleich(CRaum& raum, int modus) { return raum.GleicheKetteAus(modus); }

void CalcSchwierigkeit(CStpEl& element)
{
    CStpElPlanung& plan = element.m_Planung;
    if (SwiWeiterleitend(element) || plan.m_nSoll <= plan.m_nIst) return;
    plan.m_nSchwierigkeit1 = 0;
    plan.m_nSchwierigkeit2 = 0;
    int a = 0;
    if (element.m_cArt == 'R') {
        a = SchwierigkeitsWert(60, plan.m_nSpielA);
    } else {
        a = SchwierigkeitsWert(30, plan.m_nSpielC);
        const std::string& parameter = TheOptimierung().m_strParameter;
        if (plan.m_nSpielB >= plan.m_nSpielA || (parameter.size() > 1 && parameter[1] == 'V')) {
            a += SchwierigkeitsWert(60, plan.m_nSpielA);
        } else {
            plan.m_nSchwierigkeit1 = static_cast<std::uint16_t>(SchwierigkeitsWert(60, plan.m_nSpielA));
            plan.m_nSchwierigkeit2 = static_cast<std::uint16_t>(SchwierigkeitsWert(60, plan.m_nSpielB));
        }
        constexpr std::uint8_t kBeide = 0x10 | 0x40;
        if ((plan.m_nOptFlags & kBeide) == kBeide) a += 100;
        if (element.m_cArt == 'K' && static_cast<const CKla&>(element).m_cKlGruppe > '0') a += 50;
    }
    plan.m_nSchwierigkeit1 = static_cast<std::uint16_t>(plan.m_nSchwierigkeit1 + a);
    plan.m_nSchwierigkeit2 = static_cast<std::uint16_t>(plan.m_nSchwierigkeit2 + a);
}

void CalcSchwierigkeitListe(CElListe& liste)
{
    for (const auto& element : liste.Elemente()) {
        if (SwiStop()) return;
        auto* stpEl = dynamic_cast<CStpEl*>(element.get());
        if (stpEl == nullptr) continue;
        CalcSchwierigkeit(*stpEl);
        CStpElPlanung& plan = stpEl->m_Planung;
        plan.m_nSchwierigkeit1 = std::min(plan.m_nSchwierigkeit1, kSwiMax);
        plan.m_nSchwierigkeit2 = std::min(plan.m_nSchwierigkeit2, kSwiMax);
    }
}

void AddUntSchwierigkeit(CUntListe& unterrichte)
{
    CSwiAktion aktion;
    for (const auto& eintrag : unterrichte.Unterrichte()) {
        if (SwiStop()) return;
        CUnt* unt = eintrag.get();
        if (unt == nullptr || unt->m_nOffen == 0) continue;
        const int teile = static_cast<int>(unt->m_apFa.size() + unt->m_apKla.size() + unt->m_apLe.size() +
                                           unt->m_aKoppZeilen.size());
        aktion.m_nBetrag = teile * unt->m_nOffen * std::max(unt->GetNaechsteBlockLaenge(), 0) / 16 + 1;
        aktion.Start(*unt, "KLR");
    }
}

void AusweichAbgleich(int modus)
{
    CElListe* raeume = TheDaten().GetListe('R');
    if (raeume == nullptr) return;
    for (const auto& element : raeume->Elemente()) {
        if (SwiStop()) return;
        auto* raum = dynamic_cast<CRaum*>(element.get());
        if (raum == nullptr) continue;
        if (modus == 8) {
            CStpElPlanung& plan = raum->m_Planung;
            for (int i = raum->m_nGewicht; i < 4; ++i) plan.m_nSchwierigkeit1 = static_cast<std::uint16_t>(plan.m_nSchwierigkeit1 / 2);
        } else if (raum->GetAusweichraum() != nullptr) {
            AusweichAusgleich(*raum, modus);
        }
    }
}

void SchwierigkeitenBerechnen()
{
    CDaten& daten = TheDaten();
    for (const char art : {'K', 'L', 'R'}) {
        CElListe* liste = daten.GetListe(art);
        if (liste == nullptr) continue;
        for (const auto& element : liste->Elemente()) {
            auto* stpEl = dynamic_cast<CStpEl*>(element.get());
            if (stpEl == nullptr) continue;
            stpEl->BerechneStunden();
            stpEl->m_Planung.m_nSoll = stpEl->m_nWochenStunden;
            stpEl->m_Planung.m_nIst = stpEl->m_nVerplant;
        }
    }
    for (int i = 0; i < 6; ++i) {
        AusweichAbgleich(1);
        if (SwiStop()) return;
    }
    for (const char art : {'K', 'L', 'R'}) {
        if (CElListe* liste = daten.GetListe(art)) CalcSchwierigkeitListe(*liste);
    }
    AddUntSchwierigkeit(TheUntListe());
    for (int i = 0; i < 6; ++i) AusweichAbgleich(2);
    AusweichAbgleich(4);
    AusweichAbgleich(8);
}
