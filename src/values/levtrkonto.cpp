#include "values/levtrkonto.h"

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
