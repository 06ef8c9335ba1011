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
#include "model/stpel.h"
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
    // Gap: no rule says how a class or room absence makes its records, so only a teacher's absence makes them.
    CElement* lehrer = eintrag.m_pElement;
    if (lehrer == nullptr || lehrer->m_cArt != 'L') return 0;
    const int tag = eintrag.m_pTag->m_Datum.GetTag();
    const CDatum datum = CDatum::FromTag(tag);
    auto* stpel = dynamic_cast<CStpEl*>(lehrer);
    if (stpel == nullptr) return 0;
    // The teacher's records of the day, looked up once for all periods.
    std::vector<CVertretung*> vorhanden;
    for (const auto& v : m_apVertretungen) {
        if (!v->IsGeloescht() && !v->m_Tag.IsEmpty() && v->m_Tag.GetTag() == tag && v->m_pLehrer == lehrer) {
            vorhanden.push_back(v.get());
        }
    }
    int neu = 0;
    std::vector<CUnt*> unterrichte;
    for (int stunde = eintrag.m_nErsteStunde; stunde <= eintrag.m_nLetzteStunde; ++stunde) {
        // Outside the time grid and on lesson-free days and periods nothing
        // is needed.
        if (CVtrZustand::IstAusserhalb(tag, stunde, false)) continue;
        unterrichte.clear();
        stpel->GetUntAmDatum(unterrichte, datum, stunde, 0);
        for (CUnt* unt : unterrichte) {
            const auto gefunden = std::find_if(vorhanden.begin(), vorhanden.end(), [unt, stunde](const CVertretung* v) {
                return v->m_nStunde == stunde && v->m_nUntNr == unt->m_nNummer;
            });
            CVertretung* v = gefunden != vorhanden.end() ? *gefunden : nullptr;
            if (v == nullptr) {
                v = &NeueVertretung(datum, stunde);
                CVtrZustand::UebernimmUnterricht(*v, *unt, *lehrer);
                // The classes keep their lesson in its room; only the
                // teacher is missing.
                v->m_pVtrRaum = v->m_pRaum;
                v->m_apVtrKlassen = v->m_apKlassen;
                v->SetzeAlle(CVertretung::kVertretung, CVertretung::kLehrerAbsenz);
                vorhanden.push_back(v);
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
