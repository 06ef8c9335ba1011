// The timetable element's totals: week totals, hours shared with another
// element, the hours of the current period and the placed slots.

#include <algorithm>
#include <map>
#include <utility>

#include "base/periodenzahl.h"
#include "base/zahlen.h"
#include "base/zeitrasterbasis.h"
#include "model/aktuelleperiode.h"
#include "model/detail/stpelunt.h"
#include "model/raum.h"
#include "model/stpel.h"

namespace {

// The lesson counts for the element's week totals: in force in the current
// range, not ignored; a room only for lessons it takes part in.
bool ZaehltFuerWoche(const CStpEl& element, const CUnt* unt)
{
    if (unt == nullptr || unt->IsGeloescht() || !stpelunt::ImAktuellenBereich(*unt) || stpelunt::IstIgnoriert(*unt)) {
        return false;
    }
    return element.m_cArt != 'R' || unt->IsBeteiligt(&element, nullptr, CUnt::kBetRaeume);
}

// Rounds hundredths to whole periods.
std::int16_t Gerundet(int hundertstel) { return static_cast<std::int16_t>((hundertstel + 50) / 100); }

bool IstPlanRaum(const CUnt& unt, const CStpEl& raum)
{
    return std::any_of(unt.m_aRaumZeilen.begin(), unt.m_aRaumZeilen.end(),
                       [&raum](const CUntRaumZeile& zeile) { return zeile.m_pRaum == &raum; });
}

bool IstWunschRaum(const CUnt& unt, const CStpEl& raum)
{
    return std::any_of(unt.m_aRaumZeilen.begin(), unt.m_aRaumZeilen.end(),
                       [&raum](const CUntRaumZeile& zeile) { return zeile.m_pWunschRaum == &raum; });
}

}  // namespace

void CStpEl::BerechneStunden()
{
    const bool raum = m_cArt == 'R';
    int stunden = 0;
    int fehlend = 0;
    for (const CUnt* unt : m_apUnterrichte) {
        if (!ZaehltFuerWoche(*this, unt)) continue;
        stunden += stpelunt::SkaliereAufBereich(*unt, raum ? unt->CountOffeneStd() : unt->m_nStunden);
        const int vormittag = stpelunt::SkaliereAufBereich(*unt, unt->m_nVormittag) -
                              stpelunt::SkaliereAufBereich(*unt, unt->GetPlaziertAnzahl(1));
        fehlend += std::max(0, vormittag);
    }
    m_nWochenStunden = Gerundet(stunden);
    m_nFehlendVormittag = Gerundet(fehlend);
    m_nVerplant = 0;
    const int slots = AktivesZeitraster().GetStunden();
    for (int stunde = 1; stunde <= slots; ++stunde) {
        if (m_aSlots.GetUnt(stunde) == nullptr) continue;
        ++m_nVerplant;
        // A room's placed periods are no longer open: they count here.
        if (raum) ++m_nWochenStunden;
    }
}

int CStpEl::StundenMit(const CElement* anderes) const
{
    int summe = 0;
    for (const CUnt* unt : m_apUnterrichte) {
        if (unt == nullptr || unt->IsGeloescht() || !stpelunt::ImAktuellenBereich(*unt) || stpelunt::IstIgnoriert(*unt)) {
            continue;
        }
        const bool geprueft = anderes != nullptr && (anderes->m_cArt == 'F' || anderes->m_cArt == 'K' || anderes->m_cArt == 'L');
        if (geprueft && !unt->HasElement(anderes, 0)) continue;
        summe += unt->m_nStunden;
    }
    return summe;
}

int CStpEl::SummeWochenstunden(int flags)
{
    const bool raum = m_cArt == 'R';
    const bool minuten = IsMinutenStundenplan();
    const int option = kUntNaechster | kUntNurPeriode | ((flags & 2) != 0 ? kUntOhneIgnorierte : 0);
    int summe = 0;
    int periode = AktuellePeriode();
    AlleUnterrichte(kUntStart, &periode);
    while (CUnt* unt = AlleUnterrichte(option, &periode)) {
        periode = AktuellePeriode();
        const int stunden = minuten ? stpelunt::PlatzierteMinuten(*unt) : unt->m_nStunden;
        if (!raum) {
            summe += stunden;
            continue;
        }
        if ((flags & 1) != 0 && !unt->HasElement(this, 0)) continue;
        const int imRaum = minuten ? stunden : std::min<int>(unt->m_nRaumStunden, stunden);
        if (IstPlanRaum(*unt, *this)) summe += imRaum;
        if (!minuten && IstWunschRaum(*unt, *this)) summe += stunden - imRaum;
    }
    return summe;
}

int CStpEl::ZaehleBelegteStunden(CBelegteStunden& zaehler)
{
    zaehler = CBelegteStunden();
    std::vector<CUnt*> unterrichte;
    if (GetPeriodenZahl() > 1) {
        int periode = 0;
        AlleUnterrichte(kUntStart, &periode);
        while (CUnt* unt = AlleUnterrichte(kUntNaechster | kUntNurPeriode, &periode)) {
            unterrichte.push_back(unt);
            periode = 0;
        }
    } else {
        for (CUnt* unt : m_apUnterrichte) {
            if (unt != nullptr && !unt->IsGeloescht() && !stpelunt::IstIgnoriert(*unt)) unterrichte.push_back(unt);
        }
    }

    const bool minuten = IsMinutenStundenplan();
    // Per slot (minute timetable: per day and start): a whole placement, or
    // the halves held there (bit 0 first half, bit 1 second half).
    std::map<std::pair<int, int>, int> belegt;
    constexpr int kGanz = 4;
    for (const CUnt* unt : unterrichte) {
        // The placements (minute timetable: the minute placements).
        std::vector<const CUntStd*> eintraege;
        if (!minuten) {
            const std::size_t anzahl = std::min<std::size_t>(unt->m_nStunden, unt->m_aStd.size());
            for (std::size_t i = 0; i < anzahl; ++i) eintraege.push_back(&unt->m_aStd[i]);
        } else if (unt->m_pMinStd != nullptr) {
            for (const auto& eintrag : unt->m_pMinStd->m_apStd) eintraege.push_back(eintrag.get());
        }
        for (const CUntStd* eintrag : eintraege) {
            const CUntStd& std = *eintrag;
            if (minuten ? !std.HatTag() : !std.IstPlatziert()) continue;
            if (m_cArt == 'R' && !IsInListe('R', std.m_apRaeume)) continue;
            const std::pair<int, int> schluessel = minuten ? std::pair{int{std.m_nTag}, int{std.m_nBeginn}}
                                                           : std::pair{int{std.m_nStunde}, 0};
            if (minuten) {
                if (belegt.emplace(schluessel, kGanz).second) zaehler.m_nGanze += std.m_nLaenge * 5;
                continue;
            }
            int& art = belegt[schluessel];
            if ((std.m_nFlags & CUntStd::kErsteHaelfte) != 0) {
                art |= 1;
            } else if ((std.m_nFlags & CUntStd::kZweiteHaelfte) != 0) {
                art |= 2;
            } else {
                art |= kGanz;
            }
        }
        int offenGanze = 0;
        int offenHalbe = 0;
        unt->GetOffeneStd(offenGanze, offenHalbe);
        AddHalves(offenGanze, offenHalbe, zaehler.m_nOffenGanze, zaehler.m_nOffenHalbe);
    }
    if (!minuten) {
        for (const auto& [schluessel, art] : belegt) {
            if ((art & kGanz) != 0) {
                AddHalves(1, 0, zaehler.m_nGanze, zaehler.m_nHalbe);
            } else {
                AddHalves(0, ((art & 1) != 0 ? 1 : 0) + ((art & 2) != 0 ? 1 : 0), zaehler.m_nGanze, zaehler.m_nHalbe);
            }
        }
    }
    return zaehler.m_nGanze + zaehler.m_nHalbe;
}
