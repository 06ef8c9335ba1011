#include "values/levtrkonto.h"

#include <algorithm>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "model/le.h"
#include "model/vertretungszaehler.h"

void KontoZeitraum(int zeitraum, int bezugsTag, int& von, int& bis)
{
    switch (zeitraum) {
    case kKontoTag: von = bis = bezugsTag; break;
    case kKontoWoche: {
        CDatum anfang = CDatum::FromTag(bezugsTag);
        anfang.ToWochenAnfang();
        von = anfang.GetTag();
        bis = von + 6;
        break;
    }
    case kKontoMonat: {
        const CTagInfo info(bezugsTag);
        von = bezugsTag - info.m_nMonatsTag + 1;
        bis = von + info.m_nMonatsLaenge - 1;
        break;
    }
    default: {
        CSchuljahrBasis& jahr = AktuellesSchuljahr();
        von = jahr.GetBeginn().GetTag();
        bis = jahr.GetEnde().GetTag();
        break;
    }
    }
}

int CLeVtrKonto::Wert(const CLe& lehrer, int typ, int zeitraum, int bezugsTag)
{
    int von = 0;
    int bis = 0;
    KontoZeitraum(zeitraum, bezugsTag, von, bis);
    return ZaehleElementVertretungen(lehrer, von, bis, typ);
}

std::int32_t CLeVtrKonto::GetMDL(const CLe& /*lehrer*/, std::int32_t& abzug) const
{
    abzug = std::max<std::int32_t>(0, m_nMdlAbzug);
    return std::max<std::int32_t>(0, m_nMdl);
}

std::int32_t CLeVtrKonto::GetAbzug(const CLe& /*lehrer*/) const { return m_nAbzug; }

int CLeVtrKonto::GetLvgListe(const CLe& /*lehrer*/, std::vector<CLvgEintrag>& liste) const
{
    liste.clear();
    for (const CLeVtrEintrag& eintrag : m_aEintraege) {
        if (eintrag.m_strLvg.empty()) continue;
        auto gruppe = std::find_if(liste.begin(), liste.end(),
                                   [&](const CLvgEintrag& e) { return e.m_strLvg == eintrag.m_strLvg; });
        if (gruppe == liste.end()) {
            liste.push_back({eintrag.m_strLvg, eintrag.m_nStunden});
        } else {
            gruppe->m_nStunden += eintrag.m_nStunden;
        }
    }
    return static_cast<int>(liste.size());
}

void CLeVtrKonto::ZaehleEntfallstage()
{
    m_nEntfallstage = static_cast<int>(std::count(m_strTage.begin(), m_strTage.end(), '-'));
}
