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
