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

namespace {

bool StpElEnthaelt(const std::vector<CElement*>& liste, const CElement* element)
{
    return std::find(liste.begin(), liste.end(), element) != liste.end();
}

// The records not deleted in which the element of the kind letter stands:
// as the substitute, substitution room and class (`gegeben`) or as the
// planned teacher, room and class.
std::vector<CVertretung*> StpElVertretungen(const CElement* element, char art, bool gegeben)
{
    std::vector<CVertretung*> ergebnis;
    for (const auto& vertretung : TheTavero().GetVertretungen()) {
        if (vertretung->IsGeloescht()) continue;
        const CVertretung& v = *vertretung;
        bool dabei = false;
        switch (art) {
            case 'L': dabei = (gegeben ? v.m_pVertreter : v.m_pLehrer) == element; break;
            case 'R': dabei = (gegeben ? v.m_pVtrRaum : v.m_pRaum) == element; break;
            default: dabei = StpElEnthaelt(gegeben ? v.m_apVtrKlassen : v.m_apKlassen, element); break;
        }
        if (dabei) ergebnis.push_back(vertretung.get());
    }
    return ergebnis;
}

}  // namespace

std::vector<CVertretung*> CStpElVtr::GetGegebeneVertretungen() const
{
    return StpElVertretungen(m_pElement, m_cArt, true);
}

std::vector<CVertretung*> CStpElVtr::GetErhalteneVertretungen() const
{
    return StpElVertretungen(m_pElement, m_cArt, false);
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
    return ZaehleVertretungen(*m_pElement, von, bis, art);
}

int CStpElVtr::ZaehleVertretungen(const CElement& element, int von, int bis, int art)
{
    const bool entfall = art == 2;
    int anzahl = 0;
    for (const CVertretung* vertretung : StpElVertretungen(&element, element.m_cArt, !entfall)) {
        if (vertretung->m_Tag.IsEmpty()) continue;
        const int tag = vertretung->m_Tag.GetTag();
        if (tag < von || tag > bis) continue;
        if (entfall ? vertretung->IstEntfall() : vertretung->IstGezaehlt(false)) ++anzahl;
    }
    return anzahl;
}
