#include "model/elementptrliste.h"

#include <algorithm>

#include "model/element.h"

bool CElementPtrListe::Contains(const CElement* element) const
{
    return std::find(m_apElemente.begin(), m_apElemente.end(), element) != m_apElemente.end();
}

bool CElementPtrListe::ContainsName(std::string_view name) const
{
    return std::any_of(m_apElemente.begin(), m_apElemente.end(),
                       [name](const CElement* element) { return element != nullptr && element->m_strName == name; });
}

std::string CElementPtrListe::GetNamen() const
{
    std::string namen;
    for (const CElement* element : m_apElemente) namen += ElementName(element);
    return namen;
}

int CElementPtrListe::GetAnzahl() const
{
    const std::size_t anzahl = GruppenTyp(m_cArt) != 0 ? m_apGruppen.size()
                               : m_cArt == 'c'         ? m_apKurse.size()
                                                       : m_apElemente.size();
    return static_cast<int>(anzahl);
}

char CElementPtrListe::GruppenTyp(char art)
{
    switch (art) {
    case 'b': return '2';
    case 'f': return '3';
    case 'w': return '1';
    default: return 0;
    }
}
