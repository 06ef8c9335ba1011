// The planning list: the lessons the planner and the optimiser work on,
// rebuilt from the lesson list and sorted into groups of lessons with the
// same range and classes; and the renumbering of the lessons.

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "model/abt.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elementpositionen.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/perfindienste.h"
#include "model/planerdienste.h"
#include "model/stundenplanloeschen.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "model/detail/untinaktiv.h"
#include "model/detail/textnummern.h"

namespace {

constexpr int kFindetNieStatt = 10023;  // "Unterricht findet nie statt (Es wurde kein Tag ausgewählt)."
constexpr int kFindetNieStattCode = 35;


[[nodiscard]] std::span<const CUntStd> GeplanteWochenstunden(const CUnt& unt)
{
    return {unt.m_aStd.data(), std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size())};
}

bool HatFixierte(const CUnt& unt)
{
    const auto wochenstunden = GeplanteWochenstunden(unt);
    return std::any_of(wochenstunden.begin(), wochenstunden.end(),
                       [](const CUntStd& eintrag) { return (eintrag.m_nFlags & CUntStd::kFixiert) != 0; });
}

// Removes every placement that is not fixed; the later entries move up.
void NurFixierteBehalten(CUnt& unt)
{
    for (std::size_t i = 0; i < GeplanteWochenstunden(unt).size();) {
        const CUntStd& eintrag = unt.m_aStd[i];
        if (eintrag.m_nStunde > 0 && (eintrag.m_nFlags & CUntStd::kFixiert) == 0 &&
            unt.DeleteStd(eintrag.m_nStunde, CUnt::kBereichBleibt) != 0) {
            continue;  // the entry at i is the next one now
        }
        ++i;
    }
}

// The first and the last day of period p in the school-year calendar; the
// whole school year with one period.
std::pair<int, int> PeriodenTage(int periode)
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int beginn = sj.m_Beginn.GetTag();
    const int ende = sj.m_Ende.GetTag();
    if (GetPeriodenZahl() < 2) return {beginn, ende};
    int erster = 0;
    int letzter = -1;
    for (int tag = beginn; tag <= ende; ++tag) {
        const CSjTag* record = sj.GetTagRecord(tag);
        if (record == nullptr || record->m_nPeriode != periode) continue;
        if (erster == 0) erster = tag;
        letzter = tag;
    }
    return {erster, letzter};
}

// The range has a school day in period p.
bool TeiltTageMitPeriode(const CZeitbereich& bereich, int periode)
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    for (int tag = bereich.FirstDay(); tag > 0 && tag <= bereich.LastDay(); ++tag) {
        const CSjTag* record = sj.GetTagRecord(tag);
        if (record != nullptr && record->m_nPeriode == periode && bereich.ContainsDay(tag)) return true;
    }
    return false;
}

// A lesson without a range is not narrowed (it gets its range with the
// next date update).
bool FindetStatt(const CUnt& unt)
{
    const CZeitbereich* bereich = unt.m_pZeitbereich;
    if (bereich == nullptr) return true;
    if (bereich->m_nSchultage == 0) return false;
    return GetPeriodenZahl() < 2 || TeiltTageMitPeriode(*bereich, unt.m_nPeriode);
}

// A lesson of some week types in a period too short to hold each of them
// may never take place without that being an error.
bool NieStattErlaubt(const CUnt& unt)
{
    const CZeitbereich* bereich = unt.m_pZeitbereich;
    const int wochenTypen = AktuellesSchuljahr().m_nWochenTypen;
    if (bereich == nullptr || bereich->m_nWochentypen == CZeitbereich::kAlleWochentypen || wochenTypen < 2) return false;
    const auto [erster, letzter] = PeriodenTage(unt.m_nPeriode);
    return letzter - erster + 1 < 7 * wochenTypen;
}

void MeldeNieStatt(const CUnt& unt)
{
    const std::string text = LinguaText(kTextUnterricht) + ": " + std::to_string(unt.m_nNummer);
    AutoMeldungIdText(kFindetNieStatt, text, kFindetNieStattCode);
}

// Orders of SortPlanListe: negative when a comes first, positive when b
// does, 0 when they may stay.
int Vergleiche(const CUnt& a, const CUnt& b)
{
    const int tageA = a.m_pZeitbereich != nullptr ? a.m_pZeitbereich->m_nSchultage : 0;
    const int tageB = b.m_pZeitbereich != nullptr ? b.m_pZeitbereich->m_nSchultage : 0;
    if (tageA != tageB) return tageB - tageA;
    if (a.m_pZeitbereich != b.m_pZeitbereich) return std::less<const CZeitbereich*>()(a.m_pZeitbereich, b.m_pZeitbereich) ? 1 : -1;
    if (a.m_apKla.size() != b.m_apKla.size()) return b.m_apKla.size() > a.m_apKla.size() ? 1 : -1;
    const auto& wa = a.GetKlaIndexes();
    const auto& wb = b.GetKlaIndexes();
    const auto [ia, ib] = std::mismatch(wa.begin(), wa.end(), wb.begin(), wb.end());
    if (ia == wa.end() || ib == wb.end()) return 0;
    return *ia < *ib ? -1 : 1;
}

bool NeueGruppe(const CUnt& vorher, const CUnt& unt)
{
    return vorher.m_pZeitbereich != unt.m_pZeitbereich || vorher.m_apKla.size() != unt.m_apKla.size() ||
           vorher.GetKlaIndexes() != unt.GetKlaIndexes();
}

}  // namespace

void CUntListe::ResetPlanMarks(std::span<CUnt* const> bereicheGebaut)
{
    IPlanerDienste* planer = GetPlanerDienste();
    const int laufZustand = planer != nullptr ? planer->LaufZustand() : 0;
    if (planer != nullptr) planer->LaeufeZuruecksetzen();
    m_apPlanListe.clear();
    m_nPlanKlassenStunden = 0;
    ClearAenderung(kNurFixierteBleiben);
    const CElement* einschraenkung = TheDaten().m_pEinschraenkung;

    ResetStatistik();
    // The calendar stays as it is while the lessons are recalculated.
    const CZeitbereichZaehlung zaehlung;
    std::optional<CElementPositionen> klassen;
    if (const CElListe* liste = TheDaten().GetListe('K')) klassen.emplace(*liste);
    std::size_t gebaut = 0;
    {
        // The walk ends with the last lesson's step.
        CListenLauf lauf(*this);
        for (std::size_t i = 0; i < m_apUnterrichte.size(); ++i) {
            CUnt& unt = *m_apUnterrichte[i];
            lauf.Schritt(unt);
            // The lessons of `bereicheGebaut` come in the same order; one not
            // found there builds its range as always.
            const bool bereichGebaut = gebaut < bereicheGebaut.size() && bereicheGebaut[gebaut] == &unt;
            if (bereichGebaut) ++gebaut;
            unt.Recalc(bereichGebaut);
            if (unt.IsGeloescht() || unt.m_nNummer == 0) continue;
            std::uint8_t& marken = unt.m_aZustandPlanung[0];

            marken &= static_cast<std::uint8_t>(~CUnt::kPlanBehalten);
            if ((unt.m_nFlags & CUnt::kManuell) != 0) {
                if (laufZustand != 0) marken |= CUnt::kPlanBehalten;
                SetAenderung(kNurFixierteBleiben);
                if (laufZustand == 1 && (unt.m_nFlags & CUnt::kFixiert) == 0) {
                    NurFixierteBehalten(unt);
                    if (unt.m_nStunden == 0 || !HatFixierte(unt)) continue;
                }
            }

            if (einschraenkung != nullptr) {
                const CKla* kla = unt.m_apKla.empty() ? nullptr : unt.m_apKla.front();
                if (kla == nullptr || kla->m_pAbt != einschraenkung) {
                    marken |= CUnt::kPlanBehalten;
                    if (laufZustand == 1 && (unt.m_aStd.empty() || unt.m_aStd.front().m_nStunde <= 0)) continue;
                }
            }

            marken &= static_cast<std::uint8_t>(~(CUnt::kPlanMarke | CUnt::kPlanGruppenStart));
            unt.m_aZustandPlanung[1] &= static_cast<std::uint8_t>(~CUnt::kPlanMarke2);
            unt.m_aZaehlerPlanung[0] = 0;
            unt.m_aZaehlerPlanung[1] = 0;
            if (planer != nullptr) planer->PlanungsdatenZuruecksetzen(unt);

            bool nimmt = true;
            if (!unt.IsGeloescht()) {
                marken &= static_cast<std::uint8_t>(~CUnt::kPlanNieStatt);
                if (!FindetStatt(unt)) {
                    if (!NieStattErlaubt(unt)) MeldeNieStatt(unt);
                    marken |= CUnt::kPlanNieStatt;
                    // The last lesson keeps the planning list from being empty.
                    nimmt = i + 1 == m_apUnterrichte.size() && m_apPlanListe.empty();
                }
            }
            if (nimmt && !unt.IsGeloescht() && !IstUntInaktiv(unt)) {
                m_apPlanListe.push_back(&unt);
                m_nPlanKlassenStunden += unt.m_nStunden * static_cast<int>(unt.m_apKla.size());
            }
            unt.UpdateKlaIndexe(klassen ? &*klassen : nullptr);
        }
    }
    ReportStatistik();
    SortPlanListe();
    if (planer != nullptr) planer->UeberlastPruefen();
}

void CUntListe::SortPlanListe()
{
    // Neighbour swaps until a pass swaps nothing (the order of equal
    // lessons stays).
    std::stable_sort(m_apPlanListe.begin(), m_apPlanListe.end(),
                     [](const CUnt* a, const CUnt* b) { return Vergleiche(*a, *b) < 0; });
    if (m_apPlanListe.size() < 2) return;
    m_apPlanListe.front()->m_aZustandPlanung[0] |= CUnt::kPlanGruppenStart;
    for (std::size_t i = 1; i < m_apPlanListe.size(); ++i) {
        if (NeueGruppe(*m_apPlanListe[i - 1], *m_apPlanListe[i])) m_apPlanListe[i]->m_aZustandPlanung[0] |= CUnt::kPlanGruppenStart;
    }
}

void CUntListe::NeuNummerieren()
{
    // The planning rows that refer to lessons by number follow them.
    PerFinLinkUnt();
    int nummer = 0;
    for (const auto& unt : m_apUnterrichte) {
        if (unt->IsGeloescht()) continue;
        unt->m_nNummer = ++nummer;
        // The lesson's period table and its other periods' copies keep the
        // number with it, so that the lookups by number find them.
        if (CUntPerioden* tabelle = unt->m_pPerioden) {
            tabelle->m_nNummer = nummer;
            for (CUnt* kopie : tabelle->m_apKopien) {
                if (kopie != nullptr) kopie->m_nNummer = nummer;
            }
        }
    }
    PerFinUntNummernUebernehmen();
    MarkStundenplanGeaendert();
    MarkDokumentGeaendert();
}
