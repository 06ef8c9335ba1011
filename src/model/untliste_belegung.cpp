// The occupancy cells follow a new current validity range: lessons that
// left the range leave the cells, lessons that came into it enter them.

#include <algorithm>
#include <vector>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minutendienste.h"
#include "model/minutenstundenplan.h"
#include "model/optimiererdienste.h"
#include "model/untliste.h"

namespace {

std::uint16_t BereichFlags(const CUnt& unt)
{
    // A lesson without a range runs the whole year: always active.
    return unt.m_pZeitbereich != nullptr ? unt.m_pZeitbereich->m_wFlags : CZeitbereich::kAktGemeinsam;
}

}  // namespace

namespace {

void BelegungAllerListen(int flags)
{
    for (const char art : {'K', 'L', 'R', 'T'}) {
        if (CElListe* liste = TheDaten().GetListe(art)) liste->MarkOccupancy(flags);
    }
}

}  // namespace

void CUntListe::RebuildOccupancy(int flags)
{
    BelegungAllerListen(CElListe::kBelegungMerken);
    if (m_apPlanListe.empty()) return;
    const IOptimiererDienste* optimierer = GetOptimiererDienste();
    CUnt* inArbeit = optimierer != nullptr ? optimierer->AktuellerUnt() : nullptr;
    constexpr std::uint16_t kWechsel = CZeitbereich::kVerlassen | CZeitbereich::kBetreten;
    // Lessons that get their range only now: until then they ran the whole
    // year, so they stay in their cells while the range shares a day with
    // the current one (whatever the range's own change says).
    std::vector<CUnt*> neuImBereich;
    const auto istNeuImBereich = [&neuImBereich](const CUnt* unt) {
        return std::find(neuImBereich.begin(), neuImBereich.end(), unt) != neuImBereich.end();
    };
    for (const int durchgang : {1, 2}) {
        for (CUnt* unt : m_apPlanListe) {
            if (unt == nullptr || unt->m_nNummer == 0) continue;
            if (unt == inArbeit) {
                unt->ZaehleElemente();
                unt->RegisterCells();
                continue;
            }
            if (durchgang == 1 && unt->m_pZeitbereich == nullptr) {
                unt->UpdateZeitbereich();
                if (unt->m_pZeitbereich != nullptr) {
                    AktuellesSchuljahr().VergleicheMitAktuellem(*unt->m_pZeitbereich);
                    if ((unt->m_pZeitbereich->m_wFlags & CZeitbereich::kAktGemeinsam) != 0) {
                        neuImBereich.push_back(unt);
                    } else {
                        unt->UnregisterAll(0);
                    }
                    continue;
                }
            }
            const std::uint16_t bereich = BereichFlags(*unt);
            if (durchgang == 1) {
                if ((bereich & CZeitbereich::kVerlassen) != 0) unt->UnregisterAll(0);
            } else if (istNeuImBereich(unt)) {
                unt->ZaehleElemente();
                unt->RegisterCells();
            } else if ((bereich & CZeitbereich::kBetreten) != 0) {
                unt->RegisterAll(flags);
            } else if ((bereich & CZeitbereich::kAktGemeinsam) != 0 && (bereich & kWechsel) == 0) {
                unt->ZaehleElemente();
                unt->RegisterCells();
            }
        }
    }
    if (IsMinutenStundenplan()) {
        if (IMinutenDienste* dienste = GetMinutenDienste()) dienste->WerteWiederherstellen();
        return;
    }
    // Elements whose occupancy changed are recomputed.
    BelegungAllerListen(CElListe::kBelegungNeu);
    TheDaten().RecalcStpLists(0);
}
