#include "timetable/stpnavigation.h"

#include <algorithm>

int StpScrollDelta(EStpScroll aktion, int erste, int seite, int gesamt, int position)
{
    switch (aktion) {
    case EStpScroll::ZeileZurueck: return -1;
    case EStpScroll::ZeileVor: return 1;
    case EStpScroll::SeiteZurueck: return -seite;
    case EStpScroll::SeiteVor: return seite;
    case EStpScroll::Anfang: return 1 - erste;
    case EStpScroll::Ende: return gesamt - erste;
    case EStpScroll::Position: return position - erste;
    case EStpScroll::Sonstige: break;
    }
    return 0;
}

bool CStpResizeWaechter::Weiter(int breite, int hoehe)
{
    if (breite != m_aBreiten[0] && breite != m_aBreiten[1]) {
        m_nZaehler = 0;
    } else if (hoehe == m_aHoehen[0] || hoehe == m_aHoehen[1]) {
        ++m_nZaehler;
    }
    m_aBreiten = {breite, m_aBreiten[0]};
    m_aHoehen = {hoehe, m_aHoehen[0]};
    if (m_nZaehler > 5) {
        m_nZaehler = 0;
        return false;
    }
    return true;
}

int StpSchriftSkaliert(int altGroesse, int vorherHoehe, int neuHoehe)
{
    if (vorherHoehe <= 0) return altGroesse;
    const long long neu = (static_cast<long long>(neuHoehe) * altGroesse + vorherHoehe / 2) / vorherHoehe;
    return static_cast<int>(std::clamp<long long>(neu, kStpSchriftMin, kStpSchriftMax));
}
