#include "model/namensindex.h"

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
    if (m_pLetzteListe != &liste) {
        m_pLetzterIndex = &m_Listen[&liste];
        m_pLetzteListe = &liste;
    }
    ListenIndex& index = *m_pLetzterIndex;
    const auto elemente = liste.Elemente();
    if (elemente.size() < index.m_nGebaut || liste.GetUmbauten() != index.m_nUmbauten) {
        index = ListenIndex();
        index.m_nUmbauten = liste.GetUmbauten();
    }
    for (; index.m_nGebaut < elemente.size(); ++index.m_nGebaut) {
        // The first element of a name stays the one found.
        index.m_Erste.emplace(elemente[index.m_nGebaut]->m_strName, static_cast<int>(index.m_nGebaut));
    }
    const auto treffer = index.m_Erste.find(name);
    return treffer == index.m_Erste.end() ? -1 : treffer->second;
}
