#include "substitution/paplan.h"

#include "base/datum.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gang.h"
#include "model/schule.h"
#include "substitution/padaten.h"
#include "substitution/paersatz.h"

CPaPlan& ThePaPlan() { return TheSchule().Teil<CPaPlan>(); }

int GetPaAnzahl(const CElement& lehrer, int art, int wert)
{
    const int wochentag = art == 3 ? CDatum::FromTag(wert).GetWochentag() : 0;
    int anzahl = 0;
    for (CGang* gang : CPaDaten::Gaenge()) {
        for (const CAufsichtEintrag& e : gang->m_aAufsichten) {
            if (e.IsGeloescht() || e.m_nWochentag == 0 || e.m_strName != lehrer.m_strName) continue;
            if (e.m_nPeriode != AktuellePeriode()) continue;
            if (art == 1) {
                anzahl += e.m_nArt;
            } else if (art != 3 || e.m_nWochentag == wochentag) {
                ++anzahl;
            }
        }
    }
    if (art == 3) anzahl += ZaehlePaVertretungen(&lehrer, wert);
    return anzahl;
}

int GetPaAnzahl(const CPaPlan& /*plan*/, const CElement& lehrer, int art, int wert)
{
    return GetPaAnzahl(lehrer, art, wert);
}
