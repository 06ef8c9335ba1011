#include "values/levorschlageintrag.h"

#include "base/werteinstellungen.h"
#include "model/le.h"
#include "values/wertsumme.h"

CLeVorschlagEintrag::CLeVorschlagEintrag(CLe* le, CUnt* /*unt*/) : m_pLe(le)
{
    if (le == nullptr) return;
    CWertSumme summe;
    summe.Rechnen(le);
    // With "Jahreswerte" the totals are the annual ones already.
    m_nIst = summe.m_nWert;
    m_nSoll = GetWertEinstellungen().Hat(WertEinstellungen::kJahreswerte) ? le->m_nJahresSoll * 1000 : le->m_nWochenSoll * 100;
}
