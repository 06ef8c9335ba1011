#include "interfaces/other/werttabelle.h"

#include "model/element.h"
#include "model/elliste.h"

CWertTabelle::CWertTabelle() = default;
CWertTabelle::~CWertTabelle() = default;
CWertTabelle::CWertTabelle(CWertTabelle&&) noexcept = default;
CWertTabelle& CWertTabelle::operator=(CWertTabelle&&) noexcept = default;

void CWertTabelle::Reset()
{
    m_aEintraege.clear();
    m_dStunden = 0;
    m_dWert = 0;
}

void CWertTabelle::Add(const CElement* element, double stunden, double wert, bool aufsummieren,
                       const CElement* unterElement)
{
    m_dStunden += stunden;
    m_dWert += wert;
    const int index = ElementIndex(element);
    auto einfuegen = m_aEintraege.end();
    CWertEintrag* eintrag = nullptr;
    for (auto it = m_aEintraege.begin(); it != m_aEintraege.end(); ++it) {
        if ((*it)->pElement == element) {
            eintrag = it->get();
            break;
        }
        if (einfuegen == m_aEintraege.end() && ElementIndex((*it)->pElement) > index) einfuegen = it;
    }
    if (eintrag == nullptr) {
        auto neu = std::make_unique<CWertEintrag>();
        neu->pElement = element;
        neu->dStunden = stunden;
        neu->dWert = wert;
        eintrag = m_aEintraege.insert(einfuegen, std::move(neu))->get();
    } else if (aufsummieren) {
        eintrag->dStunden += stunden;
        eintrag->dWert += wert;
    }
    if (unterElement != nullptr) eintrag->unterTabelle.Add(unterElement, stunden, wert, true);
}

std::string CWertEintrag::GetName() const
{
    if (pElement == nullptr) return {};
    return pElement->m_strLangname.empty() ? pElement->m_strName : pElement->m_strLangname;
}
