#include "model/eluntiter.h"

#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"

CUnt* CElUntIter::First(const CElement* element)
{
    m_apUnterrichte.clear();
    m_nPosition = 0;
    if (element == nullptr) return nullptr;
    if (element->m_cArt == 'K' || element->m_cArt == 'L') {
        if (const auto* stpEl = dynamic_cast<const CStpEl*>(element)) m_apUnterrichte = stpEl->m_apUnterrichte;
    } else if (const CUntListe* liste = GetUntListe()) {
        for (const auto& unt : liste->Unterrichte()) {
            if (!unt->IsGeloescht() && unt->HasElement(element, 0)) m_apUnterrichte.push_back(unt.get());
        }
    }
    return m_apUnterrichte.empty() ? nullptr : m_apUnterrichte.front();
}

CUnt* CElUntIter::Next()
{
    ++m_nPosition;
    if (m_nPosition < 0 || static_cast<std::size_t>(m_nPosition) >= m_apUnterrichte.size()) return nullptr;
    return m_apUnterrichte[static_cast<std::size_t>(m_nPosition)];
}
