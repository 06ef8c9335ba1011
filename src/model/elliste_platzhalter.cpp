#include <algorithm>

#include "model/element.h"
#include "model/elliste.h"

std::unique_ptr<CElement> CElListe::Remove(const CElement* element)
{
    const auto it = std::find_if(m_apElemente.begin(), m_apElemente.end(),
                                 [element](const std::unique_ptr<CElement>& e) { return e.get() == element; });
    if (it == m_apElemente.end()) return nullptr;
    std::unique_ptr<CElement> entnommen = std::move(*it);
    m_apElemente.erase(it);
    return entnommen;
}
