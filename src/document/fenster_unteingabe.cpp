// The descriptor of the window of fixed lessons.

#include "document/fenster_unteingabe.h"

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

CFensterUnteingabe& TheUnteingabeFenster()
{
    return static_cast<CFensterUnteingabe&>(*FindStatischesFenster(FensterTyp("UE")));
}
