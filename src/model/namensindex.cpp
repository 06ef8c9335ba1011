#include "model/namensindex.h"

#include <algorithm>
#include <iterator>

#include "model/element.h"
#include "model/elliste.h"

namespace {

CNamensIndexZeit*& AktuellerNamensIndex()
{
    static CNamensIndexZeit* index = nullptr;
    return index;
}

}  // namespace

CNamensIndexZeit::CNamensIndexZeit() : m_pVorher(AktuellerNamensIndex()) { AktuellerNamensIndex() = this; }

CNamensIndexZeit::~CNamensIndexZeit() { AktuellerNamensIndex() = m_pVorher; }

CNamensIndexZeit* CNamensIndexZeit::Aktuelle() { return AktuellerNamensIndex(); }

int CNamensIndexZeit::Finde(const CElListe& liste, std::string_view name)
{
    auto gefunden = std::find_if(m_Listen.begin(), m_Listen.end(), [&liste](const auto& index) { return index->m_pListe == &liste; });
    if (gefunden == m_Listen.end()) {
        m_Listen.push_back(std::make_unique<ListenIndex>());
        m_Listen.back()->m_pListe = &liste;
        gefunden = std::prev(m_Listen.end());
    }
    ListenIndex& index = **gefunden;
    const auto elemente = liste.Elemente();
    if (elemente.size() < index.m_nGebaut || liste.GetUmbauten() != index.m_nUmbauten) {
        index.m_nGebaut = 0;
        index.m_Erste.clear();
        index.m_nUmbauten = liste.GetUmbauten();
    }
    for (; index.m_nGebaut < elemente.size(); ++index.m_nGebaut) {
        // The first element of a name stays the one found.
        index.m_Erste.emplace(elemente[index.m_nGebaut]->m_strName, static_cast<int>(index.m_nGebaut));
    }
    const auto treffer = index.m_Erste.find(name);
    return treffer == index.m_Erste.end() ? -1 : treffer->second;
}

void CNamensIndexZeit::Vergessen(const CElListe& liste)
{
    std::erase_if(m_Listen, [&liste](const auto& index) { return index->m_pListe == &liste; });
}
