#include "model/namensindex.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "model/element.h"
#include "model/elliste.h"

namespace {

CNamensIndexZeit*& AktuellerNamensIndex()
{
    static thread_local CNamensIndexZeit* index = nullptr;
    return index;
}

}  // namespace

CNamensIndexZeit::CNamensIndexZeit(bool vollstaendig) : m_pVorher(AktuellerNamensIndex()), m_bVollstaendig(vollstaendig)
{
    AktuellerNamensIndex() = this;
}

CNamensIndexZeit::~CNamensIndexZeit() { AktuellerNamensIndex() = m_pVorher; }

CNamensIndexZeit* CNamensIndexZeit::Aktuelle() { return AktuellerNamensIndex(); }

CNamensIndexZeit::Platz& CNamensIndexZeit::PlatzFuer(ListenIndex& index, const CElListe& liste, std::string_view name,
                                                      std::uint32_t hash)
{
    const auto elemente = liste.Elemente();
    const std::size_t maske = index.m_Plaetze.size() - 1;
    for (std::size_t stelle = hash & maske;; stelle = (stelle + 1) & maske) {
        Platz& platz = index.m_Plaetze[stelle];
        if (platz.position == kFrei) return platz;
        if (platz.hash == hash && elemente[static_cast<std::size_t>(platz.position)]->m_strName == name) return platz;
    }
}

void CNamensIndexZeit::Vergroessern(ListenIndex& index, std::size_t namen)
{
    std::size_t groesse = std::max<std::size_t>(16, index.m_Plaetze.size());
    while (2 * namen > groesse) groesse *= 2;
    if (groesse == index.m_Plaetze.size()) return;
    // Each name taken (once, with its first element) goes into its place
    // in the larger table.
    std::vector<Platz> alt(groesse);
    alt.swap(index.m_Plaetze);
    const std::size_t maske = index.m_Plaetze.size() - 1;
    for (const Platz& platz : alt) {
        if (platz.position == kFrei) continue;
        std::size_t stelle = platz.hash & maske;
        while (index.m_Plaetze[stelle].position != kFrei) stelle = (stelle + 1) & maske;
        index.m_Plaetze[stelle] = platz;
    }
}

void CNamensIndexZeit::Aufnehmen(ListenIndex& index, const CElListe& liste, std::size_t position)
{
    Vergroessern(index, index.m_nNamen + 1);
    const std::string_view name = liste.Elemente()[position]->m_strName;
    const std::uint32_t hash = NamensHash(name);
    Platz& platz = PlatzFuer(index, liste, name, hash);
    // The first element of a name stays the one found.
    if (platz.position != kFrei) return;
    platz = {hash, static_cast<std::int32_t>(position)};
    ++index.m_nNamen;
}

int CNamensIndexZeit::Finde(const CElListe& liste, std::string_view name)
{
    auto gefunden = std::find_if(m_Listen.begin(), m_Listen.end(), [&liste](const auto& index) { return index->m_pListe == &liste; });
    if (gefunden == m_Listen.end()) {
        m_Listen.push_back(std::make_unique<ListenIndex>());
        m_Listen.back()->m_pListe = &liste;
        gefunden = std::prev(m_Listen.end());
    }
    ListenIndex& index = **gefunden;
    const std::size_t anzahl = liste.Elemente().size();
    if (anzahl < index.m_nGebaut || liste.GetUmbauten() != index.m_nUmbauten) {
        index.m_nGebaut = 0;
        index.m_nNamen = 0;
        index.m_Plaetze.clear();
        index.m_nUmbauten = liste.GetUmbauten();
    }
    // Room for the elements appended since, in one step.
    if (index.m_nGebaut < anzahl) Vergroessern(index, index.m_nNamen + (anzahl - index.m_nGebaut));
    for (; index.m_nGebaut < anzahl; ++index.m_nGebaut) Aufnehmen(index, liste, index.m_nGebaut);
    if (index.m_Plaetze.empty()) return -1;
    return PlatzFuer(index, liste, name, NamensHash(name)).position;
}

void CNamensIndexZeit::Vergessen(const CElListe& liste)
{
    std::erase_if(m_Listen, [&liste](const auto& index) { return index->m_pListe == &liste; });
}

void ElementUmbenennen(CElListe& liste, CElement& element, std::string name)
{
    element.m_strName = std::move(name);
    if (CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle()) index->Vergessen(liste);
}
