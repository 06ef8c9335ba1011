#include "model/zaehltabelle.h"

#include <algorithm>

void CZaehlTabelle::Reset(int stundenProTag)
{
    m_Eintraege.clear();
    m_Stunden.assign(static_cast<std::size_t>(std::max(stundenProTag, 0)) + 1, 0);
}

void CZaehlTabelle::Add(int wert, char buchstabe, int stunde)
{
    auto eintrag = std::find_if(m_Eintraege.begin(), m_Eintraege.end(),
                                [buchstabe](const auto& e) { return e.second == buchstabe; });
    if (eintrag == m_Eintraege.end()) {
        m_Eintraege.emplace_back(wert, buchstabe);
    } else {
        eintrag->first += wert;
    }
    if (stunde >= 0 && stunde < static_cast<int>(m_Stunden.size())) {
        m_Stunden[static_cast<std::size_t>(stunde)] =
            static_cast<std::int16_t>(m_Stunden[static_cast<std::size_t>(stunde)] + wert);
    }
}

int CZaehlTabelle::Total() const
{
    int summe = 0;
    for (const auto& eintrag : m_Eintraege) summe += eintrag.first;
    return summe;
}

int CZaehlTabelle::Get(char buchstabe) const
{
    for (const auto& eintrag : m_Eintraege) {
        if (eintrag.second == buchstabe) return eintrag.first;
    }
    return 0;
}

int CZaehlTabelle::GetStunde(int stunde) const
{
    if (stunde < 0 || stunde >= static_cast<int>(m_Stunden.size())) return 0;
    return m_Stunden[static_cast<std::size_t>(stunde)];
}
