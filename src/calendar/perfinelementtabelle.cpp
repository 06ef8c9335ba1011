#include "calendar/perfinelementtabelle.h"

#include <algorithm>

#include "base/anzeigefarben.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfinschwerpunkt.h"
#include "calendar/perfinzeile.h"
#include "model/element.h"

int PerFinIdeal(int gesamt, int perioden, int art)
{
    if (art == CFensterPerFin::kSchwerpunkt || perioden <= 0) return gesamt;
    return (gesamt + perioden / 2) / perioden;
}

std::uint32_t PerFinAbweichungsFarbe(int d)
{
    using F = CAnzeigeFarben;
    if (d >= 7) return F::Rgb(255, 160, 160);
    if (d >= 5) return F::Rgb(255, 192, 192);
    if (d >= 3) return F::Rgb(255, 224, 224);
    if (d <= -7) return F::Rgb(160, 255, 160);
    if (d <= -5) return F::Rgb(192, 255, 192);
    if (d <= -3) return F::Rgb(224, 255, 224);
    return CPerFinZelle::kKeineFarbe;
}

CPerFinElementBild PerFinElementZeichnen(CFensterPerFin& fenster, CPerFinElement& element)
{
    const int perioden = std::max(fenster.m_nPerioden, 0);
    const bool jahr = fenster.GetArt() == CFensterPerFin::kJahr;
    const CPerFinSchwerpunkt* schwerpunkt = jahr ? nullptr : fenster.GetSchwerpunkt(fenster.m_nAktSchwerpunkt, false);
    element.ResetPerioden(perioden);
    element.m_nRest = 0;
    element.m_nGesamt = 0;
    for (const CPerFinZeile* zeile : element.m_apZeilen) {
        if (zeile == nullptr || zeile->GetUntNr() == 0) continue;
        element.m_nRest += zeile->m_nRest;
        element.m_nGesamt += zeile->m_nGesamt;
        const int markiert = schwerpunkt != nullptr ? schwerpunkt->GetPeriode(*zeile) : -1;
        for (int i = 0; i < perioden; ++i) {
            element.AddStunden(i, jahr ? zeile->GetStunden(i) : PerFinSchwerpunktWert(*zeile, markiert, i, perioden), perioden);
        }
    }

    CPerFinElementBild bild;
    bild.m_aZellen.resize(static_cast<std::size_t>(CPerFinElementBild::kErstePeriode + perioden));
    auto text = [](int zahl) { return zahl == 0 ? std::string() : std::to_string(zahl); };
    std::string name = ElementName(element.m_pElement);
    if (fenster.m_nDebug != 0) name += element.GetSollText();
    bild.m_aZellen[CPerFinElementBild::kSpalteName].m_strText = name;
    bild.m_aZellen[CPerFinElementBild::kSpalteGesamt].m_strText = text(element.m_nGesamt);
    bild.m_aZellen[CPerFinElementBild::kSpalteRest].m_strText = text(element.m_nRest);
    bild.m_aZellen[CPerFinElementBild::kSpalteRest].m_nHinten = CPerFinZelle::kKnopfFarbe;
    bild.m_nIdeal = PerFinIdeal(element.m_nGesamt, perioden, fenster.GetArt());
    bild.m_aZellen[CPerFinElementBild::kSpalteIdeal].m_strText = text(bild.m_nIdeal);
    for (int i = 0; i < perioden; ++i) {
        CPerFinZelle& zelle = bild.m_aZellen[static_cast<std::size_t>(CPerFinElementBild::kErstePeriode + i)];
        const int stunden = element.GetStunden(i);
        zelle.m_strText = text(stunden);
        zelle.m_nHinten = AnzeigeFarben().m_nZelle;
        if (stunden > 0) {
            const std::uint32_t farbe = PerFinAbweichungsFarbe(stunden - bild.m_nIdeal);
            if (farbe != CPerFinZelle::kKeineFarbe) zelle.m_nHinten = farbe;
        }
    }
    return bild;
}

void PerFinAuswahlSetzen(const CFensterPerFin& fenster, std::span<const CPerFinElement* const> gewaehlt)
{
    for (const auto& zeile : fenster.Zeilen()) zeile->m_nSelektiert = 0;
    for (const CPerFinElement* element : gewaehlt) {
        if (element == nullptr) continue;
        for (CPerFinZeile* zeile : element->m_apZeilen) {
            if (zeile != nullptr) zeile->m_nSelektiert = 1;
        }
    }
}

std::vector<CAuswahlZeile> PerFinUebertragZeilen(CFensterPerFin& fenster)
{
    std::vector<CAuswahlZeile> zeilen;
    for (const auto& schwerpunkt : fenster.Schwerpunkte()) {
        if (schwerpunkt == nullptr) continue;
        std::string hinweis;
        const bool gut = schwerpunkt->PruefeZeitraeume(hinweis) != 0;
        CAuswahlZeile zeile({schwerpunkt->GetAnzeigeName(), hinweis});
        zeile.m_nDisabled = gut ? 0 : 1;
        zeile.SetChecked(gut && schwerpunkt->m_nNummer == fenster.m_nAktSchwerpunkt);
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

void PerFinUebertragen(CFensterPerFin& fenster, const std::vector<CAuswahlZeile>& zeilen)
{
    std::vector<CPerFinSchwerpunkt*> gewaehlt;
    std::size_t i = 0;
    for (const auto& schwerpunkt : fenster.Schwerpunkte()) {
        if (schwerpunkt == nullptr) continue;
        if (i < zeilen.size() && zeilen[i].IsChecked()) gewaehlt.push_back(schwerpunkt.get());
        ++i;
    }
    for (CPerFinSchwerpunkt* schwerpunkt : gewaehlt) fenster.SchwerpunktAnwenden(*schwerpunkt, false);
}
