#include "model/elementpositionen.h"

#include "model/element.h"
#include "model/elliste.h"

CElementPositionen::CElementPositionen(const CElListe& liste)
    : m_Liste(liste), m_nUmbauten(liste.GetUmbauten()), m_cArt(liste.m_cArt)
{
    const auto elemente = liste.Elemente();
    m_Positionen.reserve(elemente.size());
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        // An element twice in the list has the position of its first entry.
        m_Positionen.emplace(elemente[i].get(), static_cast<int>(i));
    }
}

int CElementPositionen::Position(const CElement* element) const
{
    if (m_Liste.GetUmbauten() != m_nUmbauten) return -1;
    const auto treffer = m_Positionen.find(element);
    return treffer == m_Positionen.end() ? -1 : treffer->second;
}
