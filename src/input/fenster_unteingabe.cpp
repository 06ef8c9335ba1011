// The descriptor of the window of fixed lessons.

#include "input/fenster_unteingabe.h"

#include "document/fensterliste.h"
#include "document/fenstertypen.h"

CFensterUnteingabe::CFensterUnteingabe()
    : CListenDruckFenster("UE", 'u', {kStandardX, kStandardY, kStandardBreite, kStandardHoehe, kStandardPane})
{
}

void CFensterUnteingabe::Grundstellung()
{
    CListenDruckFenster::Grundstellung();
    m_bAnzeige = 0;
}

CFensterUnteingabe* GetUnteingabeFenster() { return FindEigenesFenster<CFensterUnteingabe>("UE"); }

CFensterUnteingabe& TheUnteingabeFenster() { return dynamic_cast<CFensterUnteingabe&>(*FindStatischesFenster(FensterTyp("UE"))); }
