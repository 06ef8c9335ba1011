#include "app/vergleich.h"

#include "base/meldung.h"

CVergleich& CVergleich::Programm()
{
    static CVergleich vergleich;
    return vergleich;
}

int CVergleich::SetModus(int modus, int an)
{
    if (an != 1) {
        m_nModus = kKeiner;
        return 0;
    }
    if (!m_bHauptfenster) return -1;
    if (m_nModus == kKeiner) {
        m_nModus = modus;
        return 0;
    }
    ShowMeldung(m_nModus == kStundenplan ? -4001401 : -4180001);
    return -2;
}
