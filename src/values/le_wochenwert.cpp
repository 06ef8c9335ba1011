// A teacher's weekly lesson value and monthly substitution counters.

#include "base/land.h"
#include "model/le.h"
#include "model/luxwerte.h"
#include "model/unt.h"
#include "values/levtrkonto.h"

int CLe::GetWochenWert(int art)
{
    if (GetLandKz() == "LU") {
        CLuxWerte* lux = GetLuxWerte();
        return lux != nullptr ? lux->LehrerSumme(*this) : 0;
    }
    int summe = 0;
    for (CUnt* unt : m_apUnterrichte) {
        if (unt == nullptr || unt->IsGeloescht() || (unt->m_nFlags & CUnt::kKeineAnalyse) != 0) continue;
        summe += CUnt::WertFuerElement(unt, this, nullptr, art);
    }
    return summe;
}

int CLe::MonatsZaehler(int art, int einheit, int monatsTag) const
{
    return CLeVtrKonto::Wert(*this, art, einheit, monatsTag);
}
