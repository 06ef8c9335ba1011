#pragma once
// What a substitution record gives where the timetable shows it: the
// substitute, the substitute subject or room (else the record's own), and
// the classes it is given to (else the lesson's); and the record a cell of
// substitution planning stands for.

#include <vector>

#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"

class CElement;

inline CElement* VtrEintragElement(const CVertretung& v, char art)
{
    switch (art) {
        case 'L': return v.m_pVertreter;
        case 'F': return v.m_pVtrFach != nullptr ? v.m_pVtrFach : v.m_pFach;
        case 'R': return v.m_pVtrRaum != nullptr ? v.m_pVtrRaum : v.m_pRaum;
        default: return nullptr;
    }
}

inline const std::vector<CElement*>& VtrEintragKlassen(const CVertretung& v)
{
    return v.m_apVtrKlassen.empty() ? v.m_apKlassen : v.m_apVtrKlassen;
}

// The record of the cell's state: the first of the element's lessons, else
// the first the element gives; null when the state holds none.
inline const CVertretung* ZellVertretung(const CVtrZustand* zustand)
{
    if (zustand == nullptr) return nullptr;
    if (!zustand->m_Vertretungen.empty()) return zustand->m_Vertretungen.front();
    return zustand->m_Vertretungen2.empty() ? nullptr : zustand->m_Vertretungen2.front();
}
