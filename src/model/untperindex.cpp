#include "model/untperindex.h"

#include <algorithm>

#include "model/untperioden.h"

void CUntPerIndex::Bauen(const Tabellen& tabellen)
{
    m_Positionen.clear();
    m_Positionen.reserve(tabellen.size());
    m_nGroesse = 0;
    Ergaenzen(tabellen);
}

void CUntPerIndex::Ergaenzen(const Tabellen& tabellen)
{
    for (std::size_t i = m_nGroesse; i < tabellen.size(); ++i) {
        const auto [it, neu] = m_Positionen.try_emplace(tabellen[i]->m_nNummer, i);
        if (!neu) it->second = kMehrfach;
    }
    m_pDaten = tabellen.data();
    m_nGroesse = tabellen.size();
    m_bGebaut = true;
}

CUntPerioden* CUntPerIndex::Finde(const Tabellen& tabellen, int nummer)
{
    // A list that grew (tables are appended one by one while a school
    // loads) only adds its new tables; any other change builds anew.
    if (m_bGebaut && tabellen.size() > m_nGroesse) {
        Ergaenzen(tabellen);
    } else if (!m_bGebaut || m_pDaten != tabellen.data() || m_nGroesse != tabellen.size()) {
        Bauen(tabellen);
    }
    if (const auto it = m_Positionen.find(nummer); it != m_Positionen.end() && it->second != kMehrfach &&
                                                   it->second < tabellen.size() &&
                                                   tabellen[it->second]->m_nNummer == nummer) {
        return tabellen[it->second].get();
    }
    const auto gefunden = std::find_if(tabellen.begin(), tabellen.end(), [nummer](const auto& t) { return t->m_nNummer == nummer; });
    if (gefunden == tabellen.end()) return nullptr;
    // Found by the search although the index did not know it so: a table
    // was renumbered or moved; the next look-up finds it directly again.
    if (const auto it = m_Positionen.find(nummer); it == m_Positionen.end() || it->second != kMehrfach) Bauen(tabellen);
    return gefunden->get();
}
