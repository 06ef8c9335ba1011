// The element preparation of the planning structures: every class, teacher,
// room and student starts from an empty slot table whose closed slots come
// from its time requests; every plannable lesson keeps the placements that
// must survive and enters them again.

#include <algorithm>
#include <memory>

#include "base/tageswerte.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/fachtagzaehler.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/koppzeile.h"
#include "model/minutenstundenplan.h"
#include "model/opteinstellungen.h"
#include "model/raum.h"
#include "model/klgruppentabelle.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"

namespace {

constexpr int kCundD = 10067;
constexpr int kCWenigeStunden = 10068;
constexpr int kDOhneKlasse = 10086;
constexpr std::uint32_t kGespeicherteCodes = 0x1FFU << CTagesWerte::kGespeichert;

// The day words take their request codes back from the stored ones; the
// counts are cleared, the day is marked and dirty.
void VorbereitungTagesWerte(CStpEl& element)
{
    CTagesWerte* werte = element.GetTagesWerteZumAendern();
    if (werte == nullptr || element.m_cArt == 'T') return;
    const int tage = std::min(TheZeitraster().GetTage(), CTagesWerte::kWochentage - 1);
    for (int tag = 1; tag <= tage; ++tag) {
        std::uint32_t& wort = werte->m_Tag[static_cast<std::size_t>(tag)];
        const std::uint32_t gespeichert = wort & kGespeicherteCodes;
        wort = gespeichert | (gespeichert >> CTagesWerte::kGespeichert) | elstunde::kTagMarke | elstunde::kTagGeaendert;
    }
}

void VorbereitungElement(CStpEl& element)
{
    if (element.m_cArt == 'R') element.m_Planung.m_nRaumGewicht = RaumGewicht(static_cast<const CRaum&>(element));
    CStpElPlanung& plan = element.m_Planung;
    plan.m_nGesetzt = plan.m_nReserviert = plan.m_nBloecke = 0;
    plan.m_nVormittag = plan.m_nNachmittag = plan.m_nNachmittagErlaubt = 0;
    plan.m_nOptFlags &= static_cast<std::uint8_t>(~(0x70 | CStpElPlanung::kUeberspringen));
    // A placeholder teacher ("?", "?-..." or flagged as one) stands for a
    // teacher still to be found: the evaluation leaves it alone. The first
    // becomes the optimiser's placeholder teacher while it has none.
    COptimierung& opt = TheOptimierung();
    if (element.m_cArt == 'L' && IsLePlatzhalter(&static_cast<CLe&>(element))) {
        plan.m_nOptFlags |= CStpElPlanung::kUeberspringen;
        if (opt.m_pPlatzhalter == nullptr) opt.m_pPlatzhalter = &static_cast<CLe&>(element);
    }
    const bool raum = element.m_cArt == 'R';
    if (!raum) VorbereitungTagesWerte(element);
    const int stunden = std::min(TheZeitraster().GetStunden(), static_cast<int>(element.m_aSlots.size()) - 1);
    element.m_aSlots.LeereWeitere();
    for (int s = 1; s <= stunden; ++s) {
        CStpElSlot& slot = element.m_aSlots[static_cast<std::size_t>(s)];
        std::uint32_t wort = slot.m_nZustand;
        // A class's or teacher's closed slots come afresh from its time
        // requests here and from its break window once the kept hours
        // stand (CPausenFenster::Festlegen).
        if (slot.m_pUnt != nullptr || !raum) wort &= ~elstunde::kGeschlossen;
        if (slot.m_pUnt != nullptr && (wort & elstunde::kFixiert) != 0) {
            const CUntStd* std = slot.m_pUnt->GetStd(s);
            if (std != nullptr && (std->m_nFlags & (CUntStd::kFixiert | CUntStd::kHalbePlatzierung)) != 0) {
                wort &= ~(elstunde::kFixiert | elstunde::kGeschlossen);
            }
        }
        wort &= elstunde::kFixiert | elstunde::kGeschlossen;
        if (element.m_cArt == 'L') wort |= 1U << elstunde::kHohlShift;
        // The time request -3 closes the slot (with the day rules in force).
        if (!raum && element.GetZeitwunsch(s) == 1) wort |= elstunde::kGeschlossen;
        slot.m_pUnt = nullptr;
        slot.m_nLaenge = 0;
        slot.m_nZustand = wort | elstunde::kFrei;
    }
}

// Keeps the lesson's placements that must survive, drops the rest and a
// second entry of the same slot, and enters the kept ones again.
void VorbereitungUnt(CUnt& unt, bool bedingtFixiert)
{
    const bool allesBleibt = bedingtFixiert || (unt.m_nFlags & (CUnt::kFixiert | CUnt::kManuell)) != 0;
    const std::size_t eintraege = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
    const auto anfang = unt.m_aStd.begin();
    const auto ende = anfang + static_cast<std::ptrdiff_t>(eintraege);
    // A second entry of the same slot is dropped.
    for (auto it = anfang; it != ende; ++it) {
        it->m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
        const std::int16_t stunde = it->m_nStunde;
        if (stunde <= 0) continue;
        if (std::any_of(anfang, it, [stunde](const CUntStd& frueher) { return frueher.m_nStunde == stunde; })) {
            it->m_nStunde = 0;
            if (unt.m_nOffen < unt.m_nStunden) ++unt.m_nOffen;
        }
    }
    std::stable_partition(anfang, ende, [](const CUntStd& e) { return e.IstPlatziert(); });
    // The others leave their slots; each entry is looked at once, and a
    // refused removal ends the walk.
    const auto entfernen = [allesBleibt](const CUntStd& e) {
        return e.IstPlatziert() && !allesBleibt && (e.m_nFlags & CUntStd::kFixiert) == 0;
    };
    for (std::size_t n = 0; n < eintraege; ++n) {
        const auto it = std::find_if(anfang, ende, entfernen);
        if (it == ende || unt.DeleteStd(it->m_nStunde, CUnt::kBereichBleibt) == 0) break;
    }
    CalcRaumSchueler(unt);
    // The subject-day counters take the lesson's weekly periods; the kept
    // placements enter them as they are registered again.
    unt.BuildFachTagZaehler();
    for (CFachTagZaehler* zaehler : unt.m_apFachTagZaehler) zaehler->AddUnt(unt, 1);
    unt.RegisterAll(0);

    // Contradictory codes are repaired and reported.
    if ((unt.m_nFlags & CUnt::kBloecke) != 0 && (unt.m_nFlags & CUnt::kDoppelStrikt) != 0) {
        AutoMeldungPlanung(kCundD, unt, nullptr);
        unt.m_nFlags &= ~CUnt::kBloecke;
    }
    if ((unt.m_nFlags & CUnt::kDoppelStrikt) != 0 && unt.m_apKla.empty()) {
        AutoMeldungPlanung(kDOhneKlasse, unt, nullptr);
        unt.m_nFlags &= ~CUnt::kDoppelStrikt;
    }
    if ((unt.m_nFlags & CUnt::kBloecke) != 0 && unt.m_nStunden < 7) AutoMeldungPlanung(kCWenigeStunden, unt, nullptr);

    // A lesson of half periods is planned as one block: placed only in part,
    // it loses every placement, the last first.
    if ((unt.m_nFlags & CUnt::kHalbeStunde) != 0 && !IsMinutenStundenplan() && unt.m_nOffen != 0 &&
        unt.m_nOffen != unt.m_nStunden) {
        for (std::size_t n = eintraege; n > 0; --n) {
            CUntStd& std = unt.m_aStd[n - 1];
            if (std.IstPlatziert()) unt.DeleteStd(std.m_nStunde, CUnt::kBereichBleibt);
        }
        unt.m_nOffen = unt.m_nStunden;
    }
}

}  // namespace

int RaumGewicht(const CRaum& raum)
{
    constexpr int kRaumGewichtMax = 20000;
    const int exponent = TheOptEinstellungen().m_nRaumEinstellung & 0x0F;
    const int k = raum.m_nGewicht;
    int gewicht = 0;
    if (k >= 4) {
        gewicht = exponent >= 4 ? kRaumGewichtMax : 50;
    } else if (k == 3) {
        gewicht = 4;
    } else if (k >= 1) {
        gewicht = 2;
    }
    for (int i = 0; i < exponent && gewicht < kRaumGewichtMax; ++i) gewicht *= 2;
    return std::min(gewicht, kRaumGewichtMax);
}

void CalcRaumSchueler(CUnt& unt)
{
    for (std::size_t i = 0; i < unt.m_aRaumZeilen.size(); ++i) {
        int schueler = 0;
        for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
            if (zeile.m_nRaumIndex == i + 1 && zeile.GetSchueler() != 0) schueler = zeile.GetSchueler();
        }
        if (schueler == 0 && unt.m_pSchueler != nullptr) schueler = static_cast<int>(unt.m_pSchueler->m_apStudenten.size());
        if (schueler == 0 && unt.m_aRaumZeilen.size() == 1 && unt.m_apKla.size() == 1 && unt.m_apKla.front() != nullptr) {
            schueler = unt.m_apKla.front()->m_nMaennlich + unt.m_apKla.front()->m_nWeiblich;
        }
        unt.m_aRaumZeilen[i].m_nSchueler = static_cast<std::int16_t>(schueler);
    }
}

void COptimierung::BuildStufenGruppen()
{
    CKlGruppenListe& gruppen = TheKlGruppenListe();
    CElListe* klassen = TheDaten().GetListe('K');
    if (klassen != nullptr) {
        for (const auto& element : klassen->Elemente()) {
            if (element != nullptr && element->m_cArt == 'K') static_cast<CKla&>(*element).m_pGruppenTabelle = nullptr;
        }
    }
    gruppen.DeleteAll();
    if (klassen == nullptr) return;
    char vorher = '{';
    CKlGruppenTabelle* gruppe = nullptr;
    for (const auto& element : klassen->Elemente()) {
        if (element == nullptr || element->m_cArt != 'K') continue;
        auto& kla = static_cast<CKla&>(*element);
        char stufe = kla.m_cKlGruppe == '0' ? ' ' : kla.m_cKlGruppe;
        if (stufe <= '0') continue;
        const bool buchstabe = stufe >= 'A';
        if (gruppe == nullptr || (buchstabe && stufe != vorher) || stufe < vorher) {
            gruppe = gruppen.Add(std::make_unique<CKlGruppenTabelle>());
        }
        vorher = stufe;
        kla.m_pGruppenTabelle = gruppe;
        if (buchstabe) {
            ++gruppe->m_nGruppenGroesse;
            continue;
        }
        if (stufe > '9') stufe = '9';
        const auto index = static_cast<std::size_t>(stufe - '0');
        if (gruppe->m_aTeile.size() < index + 1) gruppe->m_aTeile.resize(index + 1);
        kla.BerechneStunden();
        const auto groesse = static_cast<std::uint16_t>(std::max<int>(kla.m_nWochenStunden, 0));
        gruppe->m_aTeile[index].m_nZiel = std::max(gruppe->m_aTeile[index].m_nZiel, groesse);
    }
}

void COptimierung::PrepareForPlanning(bool bedingtFixiert)
{
    CUntListe& unterrichte = TheUntListe();
    if (unterrichte.m_apPlanListe.empty()) return;
    CZeitraster& raster = TheZeitraster();
    // The day and slot counters of the time grid start again.
    for (CZrTagDef& tag : raster.m_aTage) tag.m_nLast = tag.m_nLastSchritt = tag.m_nKlassenTage = 0;
    for (CZrStunde& stunde : raster.m_aStunden) stunde.m_nLast = 0;
    BuildStufenGruppen();
    // The minute timetable keeps its placements in the minute planner, and
    // the upper half of a slot's state word is a start minute there.
    const bool minuten = IsMinutenStundenplan();
    for (const char art : {'K', 'L', 'R', 'T'}) {
        if (minuten) break;
        CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        for (const auto& element : liste->Elemente()) {
            const char elArt = element != nullptr ? element->m_cArt : 0;
            if (elArt == 'K' || elArt == 'L' || elArt == 'R' || elArt == 'T') VorbereitungElement(static_cast<CStpEl&>(*element));
        }
    }
    // The subject-day counters are built afresh from the kept placements.
    TheDaten().DeleteFachTagZaehler();
    for (CUnt* unt : unterrichte.m_apPlanListe) {
        if (unt != nullptr) VorbereitungUnt(*unt, bedingtFixiert);
    }
    // The break windows stay free on the days with the fewest kept hours
    // in them.
    if (!minuten) m_Pausen.Festlegen();
    // The simultaneous-lesson sequences are recomputed.
    TheDaten().UpdateGleichzeitig();
}
