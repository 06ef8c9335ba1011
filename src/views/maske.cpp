#include "views/maske.h"

#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"

void CMaske::PublishElement() { TheDaten().SetAktElement(m_pAktElement); }

CElement* CMaske::FollowTypedName(std::string_view text)
{
    if (CElement* gefunden = TheDaten().FindElement(text, std::string(1, m_cArt), 0)) m_pAktElement = gefunden;
    return m_pAktElement;
}

void CMaske::ShowElement(CElement* element, int /*richtung*/, int /*refresh*/)
{
    m_pAktElement = element != nullptr ? element : TheDaten().GetAktElement(m_cArt);
    TheDaten().SetAktElement(m_pAktElement);
}

void CMaske::Navigieren(int /*richtung*/, int schritt)
{
    if (m_pAktElement == nullptr) return;
    if (CElement* neu = GetNachbarGefiltert(m_pAktElement, schritt, 0)) {
        m_pAktElement = neu;
        TheDaten().SetAktElement(neu);
    }
}

void CMaske::Befehl(int id)
{
    // 30003 previous, 30002 next, 30000 first, 30001 last element.
    const int schritt = id == 30003 ? -1 : id == 30002 ? 1 : id == 30000 ? 0 : 999;
    Navigieren(0, schritt);
}

void CMaske::UebernimmElement(CElement* element)
{
    m_pDefElement1 = element;
    m_pDefElement2 = element;
}
