// The substitutions an absence needs: every lesson the absent teacher holds
// in the periods of a day entry gets its record, open until the planner
// chooses a substitute or a cancellation; a record the absence no longer
// covers goes while it is still open.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "model/element.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"

namespace {

bool TraegtNummer(const CVertretung& v, int nummer)
{
    return std::find(v.m_aAbsenzen.begin(), v.m_aAbsenzen.end(), static_cast<std::uint16_t>(nummer)) !=
           v.m_aAbsenzen.end();
}

}  // namespace

void CTavero::RefreshAbsenzTag(CAbsenzTag& eintrag)
{
    ErgaenzeVertretungen(eintrag);
    const int nummer = eintrag.m_pAbsenz != nullptr ? eintrag.m_pAbsenz->m_nNummer : 0;
    for (CVertretung* v : eintrag.m_Vertretungen) {
        if (v->m_nStunde < eintrag.m_nErsteStunde || v->m_nStunde > eintrag.m_nLetzteStunde) continue;
        if (TraegtNummer(*v, nummer)) v->Setze(CVertretung::kUnbestaetigt, false);
    }
}

int CTavero::ErgaenzeVertretungen(CAbsenzTag& eintrag)
{
    CAbsenz* absenz = eintrag.m_pAbsenz;
    if (absenz == nullptr || absenz->IsGeloescht() || absenz->IstImZeitraum() || eintrag.m_pTag == nullptr ||
        absenz->m_nNummer <= 0) {
        return 0;
    }
    // Gap: the cancellations of absent classes and the room substitutions
    // of absent rooms are made with the class and room absences.
    CElement* lehrer = eintrag.m_pElement;
    if (lehrer == nullptr || lehrer->m_cArt != 'L') return 0;
    const int tag = eintrag.m_pTag->m_Datum.GetTag();
    int neu = 0;
    CVtrZustand zustand;
    for (int stunde = eintrag.m_nErsteStunde; stunde <= eintrag.m_nLetzteStunde; ++stunde) {
        // Outside the time grid and on lesson-free days and periods nothing
        // is needed.
        zustand.Get(lehrer, tag, stunde, 0);
        if ((zustand.m_nS0 & CVtrZustand::kAusserhalb) != 0) continue;
        for (CUnt* unt : zustand.m_apGeplant) {
            const auto vorhanden = std::find_if(zustand.m_Vertretungen.begin(), zustand.m_Vertretungen.end(),
                                                [unt](const CVertretung* v) { return v->m_nUntNr == unt->m_nNummer; });
            CVertretung* v = vorhanden != zustand.m_Vertretungen.end() ? *vorhanden : nullptr;
            if (v == nullptr) {
                v = &NeueVertretung(CDatum::FromTag(tag), stunde);
                CVtrZustand::UebernimmUnterricht(*v, *unt, *lehrer);
                // The classes keep their lesson in its room; only the
                // teacher is missing.
                v->m_pVtrRaum = v->m_pRaum;
                v->m_apVtrKlassen = v->m_apKlassen;
                v->SetzeAlle(CVertretung::kVertretung, CVertretung::kLehrerAbsenz);
                CDb::UpdateDb(*v, CVertretung::kDbAktion, 0, CDb::kModusNeu, 0);
                ++neu;
            }
            v->AddAbsenz(absenz->m_nNummer);
            if (std::find(eintrag.m_Vertretungen.begin(), eintrag.m_Vertretungen.end(), v) == eintrag.m_Vertretungen.end()) {
                eintrag.m_Vertretungen.push_back(v);
            }
        }
    }
    if (neu > 0) Geaendert();
    return neu;
}

void CTavero::OffeneOhneAbsenzEntfernen(const std::vector<CVertretung*>& vertretungen)
{
    for (CVertretung* v : vertretungen) {
        if (v->IsGeloescht() || !v->m_aAbsenzen.empty() || !v->Hat(CVertretung::kLehrerAbsenz)) continue;
        if (!v->IstLehrerOffen() || v->Hat(CVertretung::kPlus)) continue;
        VtrEntfernen(*v);
    }
}
