#include "substitution/stpelvtr.h"

#include <algorithm>

#include "model/element.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"

CStpElVtr::CStpElVtr(CElement& element) : m_pElement(&element), m_cArt(element.m_cArt), m_strName(element.m_strName) {}

bool CStpElVtr::Passt(const CElement& element) const
{
    return m_cArt == element.m_cArt && m_strName == element.m_strName;
}

void CStpElVtr::AddAbsenz(CAbsenz* absenz, int option)
{
    (void)option;
    if (absenz == nullptr || std::find(m_apAbsenzen.begin(), m_apAbsenzen.end(), absenz) != m_apAbsenzen.end()) return;
    m_apAbsenzen.push_back(absenz);
}

std::vector<CVertretung*> CStpElVtr::GetGegebeneVertretungen() const
{
    std::vector<CVertretung*> gegeben;
    for (const auto& vertretung : TheTavero().GetVertretungen()) {
        if (vertretung->IsGeloescht()) continue;
        bool gibt = false;
        switch (m_cArt) {
            case 'L': gibt = vertretung->m_pVertreter == m_pElement; break;
            case 'R': gibt = vertretung->m_pVtrRaum == m_pElement; break;
            default:
                gibt = std::find(vertretung->m_apVtrKlassen.begin(), vertretung->m_apVtrKlassen.end(), m_pElement) !=
                       vertretung->m_apVtrKlassen.end();
                break;
        }
        if (gibt) gegeben.push_back(vertretung.get());
    }
    return gegeben;
}

std::vector<CVertretung*> CStpElVtr::GetErhalteneVertretungen() const
{
    std::vector<CVertretung*> erhalten;
    for (const auto& vertretung : TheTavero().GetVertretungen()) {
        if (vertretung->IsGeloescht()) continue;
        bool bekommt = false;
        switch (m_cArt) {
            case 'L': bekommt = vertretung->m_pLehrer == m_pElement; break;
            case 'R': bekommt = vertretung->m_pRaum == m_pElement; break;
            default:
                bekommt = std::find(vertretung->m_apKlassen.begin(), vertretung->m_apKlassen.end(), m_pElement) !=
                          vertretung->m_apKlassen.end();
                break;
        }
        if (bekommt) erhalten.push_back(vertretung.get());
    }
    return erhalten;
}

CVertretung* CStpElVtr::GetVertretung(int tag, int stunde, int option) const
{
    const std::vector<CVertretung*> liste =
        (option & kErhalten) != 0 ? GetErhalteneVertretungen() : GetGegebeneVertretungen();
    for (CVertretung* vertretung : liste) {
        if (!vertretung->m_Tag.IsEmpty() && vertretung->m_Tag.GetTag() == tag && vertretung->m_nStunde == stunde) {
            return vertretung;
        }
    }
    return nullptr;
}

int CStpElVtr::ZaehleVertretungen(int von, int bis, int art) const
{
    const bool entfall = art == 2;
    int anzahl = 0;
    for (const CVertretung* vertretung : entfall ? GetErhalteneVertretungen() : GetGegebeneVertretungen()) {
        if (vertretung->m_Tag.IsEmpty()) continue;
        const int tag = vertretung->m_Tag.GetTag();
        if (tag < von || tag > bis) continue;
        if (entfall ? vertretung->IstEntfall() : vertretung->IstGezaehlt(false)) ++anzahl;
    }
    return anzahl;
}
