// The parameter values of the partial band optimisation.

#include "courses/teilopt_werte.h"

#include <algorithm>

#include "document/teilopt_fenster.h"
#include "model/dokumentaenderung.h"
#include "model/kursplanung.h"

STeilOptGewichte TeilOptGewichte(int aMax, int aMin, int k)
{
    const int v = k * 125 / 100;
    const int basis = std::max({aMax, aMin, v, 1});
    STeilOptGewichte g;
    g.maxProzent = aMax * 100 / basis;
    g.minProzent = aMin * 100 / basis;
    g.kollProzent = std::max(v * 100 / basis, 60);
    return g;
}

void TeilOptWerteUebernehmen(const STeilOptEingaben& eingaben, CFensterTeilOpt& fenster, CKursPlanung& planung)
{
    int baender = eingaben.baender;
    if (fenster.m_nUebernommeneBaender >= baender) baender = fenster.m_nUebernommeneBaender;
    fenster.m_nBaender = std::clamp(baender, 2, CFensterTeilOpt::kMaxBaender);
    fenster.m_nOptZahl = std::clamp(eingaben.optZahl, 0, 9);
    fenster.m_nKurseJeBand = std::clamp(eingaben.kurseJeBand, 3, 99);
    fenster.m_bNeuZuordnen = eingaben.neuZuordnen;
    const int aMax = std::clamp(eingaben.aMax, 1, 99);
    const int aMin = std::clamp(eingaben.aMin, 1, 99);
    if (planung.m_aPlanung[5] != aMax || planung.m_aPlanung[4] != aMin) {
        planung.m_aPlanung[5] = aMax;
        planung.m_aPlanung[4] = aMin;
        MarkDokumentGeaendert();
    }
    fenster.m_nKollGewicht = std::clamp(eingaben.k, 1, 99);
    fenster.m_nMaxKollisionen = std::clamp(eingaben.maxKollisionen, 0, 999);
    const STeilOptGewichte g = TeilOptGewichte(aMax, aMin, fenster.m_nKollGewicht);
    fenster.m_nMaxGewichtProzent = g.maxProzent;
    fenster.m_nMinGewichtProzent = g.minProzent;
    fenster.m_nKollGewichtProzent = g.kollProzent;
}
