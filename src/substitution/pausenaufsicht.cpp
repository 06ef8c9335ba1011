#include "substitution/pausenaufsicht.h"

#include "base/datum.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gang.h"
#include "substitution/padaten.h"
#include "substitution/paersatz.h"
#include "substitution/vertretung.h"

namespace {

// An entry of the day (0 any, 1 to 7 a weekday, above 7 a date's weekday
// and period; otherwise the current period) and break, as the corridor's
// walk filters.
bool AufsichtAmTag(const CAufsichtEintrag& e, int tag, int pause)
{
    if (e.IsGeloescht() || e.m_nWochentag == 0 || e.m_nPause != pause) return false;
    int wochentag = tag;
    int periode = AktuellePeriode();
    if (tag > 7) {
        const CDatum datum = CDatum::FromTag(tag);
        wochentag = datum.GetWochentag();
        periode = datum.GetPeriode();
    }
    return e.m_nPeriode == periode && (wochentag == 0 || e.m_nWochentag == wochentag);
}

// The regular supervision: a corridor's teacher or a teacher's corridor.
const CElement* RegulaereAufsicht(const CElement* element, int tag, int pause)
{
    if (const auto* gang = dynamic_cast<const CGang*>(element)) {
        for (const CAufsichtEintrag& e : gang->m_aAufsichten)
            if (e.m_pElement != nullptr && AufsichtAmTag(e, tag, pause)) return e.m_pElement;
        return nullptr;
    }
    if (element == nullptr || element->m_cArt != 'L') return nullptr;
    for (const CGang* gang : CPaDaten::Gaenge())
        for (const CAufsichtEintrag& e : gang->m_aAufsichten)
            if (e.m_strName == element->m_strName && AufsichtAmTag(e, tag, pause)) return gang;
    return nullptr;
}

std::string AufsichtName(const CElement* element, bool lang)
{
    if (element == nullptr) return {};
    return lang && !element->m_strLangname.empty() ? element->m_strLangname : element->m_strName;
}

}  // namespace

std::optional<CPausenEintrag> GetPausenEintrag(CElement* element, int tag, int pause)
{
    if (element == nullptr || pause < 1)
        return std::nullopt;
    const bool istGang = dynamic_cast<CGang*>(element) != nullptr;
    if (!istGang && element->m_cArt != 'L')
        return std::nullopt;
    if (tag > 7) {
        if (istGang) {
            if (const CVertretung* v = FindGangVertretung(element, tag, pause)) {
                if (v->IstEntfall() || v->m_pVertreter == nullptr)
                    return CPausenEintrag{CPausenEintrag::kEntfall, nullptr};
                return CPausenEintrag{CPausenEintrag::kVertretung, v->m_pVertreter};
            }
        } else if (const CVertretung* v = FindPaVertretung(element, tag, pause)) {
            return CPausenEintrag{CPausenEintrag::kVertretung, v->m_pGang};
        }
    }
    if (const CElement* anderes = RegulaereAufsicht(element, tag, pause))
        return CPausenEintrag{CPausenEintrag::kRegulaer, anderes};
    return std::nullopt;
}

std::string PausenaufsichtText(const CElement* element, int tag, int pause, int datum, bool lang)
{
    if (element == nullptr || pause < 1) return {};
    const bool istGang = dynamic_cast<const CGang*>(element) != nullptr;
    if (datum != 0) {
        if (istGang) {
            if (const CVertretung* v = FindGangVertretung(element, datum, pause); v != nullptr && v->m_pVertreter != nullptr)
                return "! " + AufsichtName(v->m_pVertreter, lang);
        } else {
            if (const CVertretung* v = FindPaVertretung(element, datum, pause))
                return "! " + AufsichtName(v->m_pGang, lang);
            if (FindBereitschaftVertretung(element, datum, pause) != nullptr) return "! -- ";
        }
    }
    return AufsichtName(RegulaereAufsicht(element, tag, pause), lang);
}

const CAufsichtEintrag* PausenaufsichtSuchen(const CElement* gang, int tag, int pause)
{
    const auto* g = dynamic_cast<const CGang*>(gang);
    if (g == nullptr) return nullptr;
    for (const CAufsichtEintrag& e : g->m_aAufsichten)
        if (AufsichtAmTag(e, tag, pause)) return &e;
    return nullptr;
}
