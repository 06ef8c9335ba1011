#include "model/namensindex.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/periodenzahl.h"
#include "model/alias.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"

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

CNamensIndexZeit::ListenIndex& CNamensIndexZeit::IndexDer(const CElListe& liste)
{
    auto gefunden = std::find_if(m_Listen.begin(), m_Listen.end(), [&liste](const auto& index) { return index->m_pListe == &liste; });
    if (gefunden == m_Listen.end()) {
        m_Listen.push_back(std::make_unique<ListenIndex>());
        m_Listen.back()->m_pListe = &liste;
        gefunden = std::prev(m_Listen.end());
    }
    return **gefunden;
}

int CNamensIndexZeit::Finde(const CElListe& liste, std::string_view name)
{
    ListenIndex& index = IndexDer(liste);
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

const std::vector<CElement*>* CNamensIndexZeit::FindeSchluessel(const CElListe& liste, std::string_view schluessel)
{
    if (!m_bVollstaendig) return nullptr;
    ListenIndex& index = IndexDer(liste);
    const auto elemente = liste.Elemente();
    if (!index.m_bSchluessel || elemente.size() < index.m_nSchluesselGebaut ||
        liste.GetUmbauten() != index.m_nSchluesselUmbauten) {
        index.m_Schluessel.clear();
        index.m_nSchluesselGebaut = 0;
        index.m_nSchluesselUmbauten = liste.GetUmbauten();
        index.m_bSchluessel = true;
    }
    for (; index.m_nSchluesselGebaut < elemente.size(); ++index.m_nSchluesselGebaut) {
        CElement* element = elemente[index.m_nSchluesselGebaut].get();
        if (element != nullptr && !element->m_strFremdschluessel.empty())
            index.m_Schluessel[element->m_strFremdschluessel].push_back(element);
    }
    const auto treffer = index.m_Schluessel.find(schluessel);
    return treffer != index.m_Schluessel.end() ? &treffer->second : &m_Keine;
}

void CNamensIndexZeit::SchluesselGesetzt(CElement& element)
{
    if (element.m_strFremdschluessel.empty()) return;
    for (const auto& index : m_Listen) {
        // Only a built key index learns; one built later reads the key.
        if (!index->m_bSchluessel || index->m_pListe->m_cArt != element.m_cArt) continue;
        index->m_Schluessel[element.m_strFremdschluessel].push_back(&element);
    }
}

void CNamensIndexZeit::UntIndexNachfuehren(const CUntListe& liste, bool neu)
{
    const auto unterrichte = liste.Unterrichte();
    if (!m_pUnt) m_pUnt = std::make_unique<UntIndex>();
    UntIndex& index = *m_pUnt;
    const bool gleich = index.m_pListe == &liste && unterrichte.size() >= index.m_nGebaut &&
                        (index.m_nGebaut == 0 || (unterrichte.front().get() == index.m_pErster &&
                                                  unterrichte[index.m_nGebaut - 1].get() == index.m_pLetzter));
    if (neu || !gleich) {
        index.m_pListe = &liste;
        index.m_nGebaut = 0;
        index.m_Schluessel.clear();
    }
    for (; index.m_nGebaut < unterrichte.size(); ++index.m_nGebaut) {
        const CUnt* unt = unterrichte[index.m_nGebaut].get();
        if (unt != nullptr && !unt->m_strText2.empty()) index.m_Schluessel[unt->m_strText2].push_back(index.m_nGebaut);
    }
    index.m_pErster = unterrichte.empty() ? nullptr : unterrichte.front().get();
    index.m_pLetzter = unterrichte.empty() ? nullptr : unterrichte.back().get();
}

int CNamensIndexZeit::FindeUntSchluessel(const CUntListe& liste, std::string_view schluessel)
{
    if (!m_bVollstaendig) return kUngenau;
    const auto unterrichte = liste.Unterrichte();
    for (const bool neu : {false, true}) {
        UntIndexNachfuehren(liste, neu);
        const auto treffer = m_pUnt->m_Schluessel.find(schluessel);
        if (treffer == m_pUnt->m_Schluessel.end()) return -1;
        bool passt = true;
        for (const std::size_t position : treffer->second) {
            const CUnt* unt = position < unterrichte.size() ? unterrichte[position].get() : nullptr;
            if (unt == nullptr || unt->m_strText2 != schluessel) {
                // A lesson moved or got another key: indexed anew.
                passt = false;
                break;
            }
            if (!unt->IsGeloescht()) return static_cast<int>(position);
        }
        if (passt) return -1;
    }
    return kUngenau;
}

CNamensIndexZeit::AliasIndex& CNamensIndexZeit::AliasIndexNachfuehren(Aliase aliase)
{
    if (!m_pAliase || !m_pAliase->m_Stand.Folgt(aliase)) m_pAliase = std::make_unique<AliasIndex>();
    AliasIndex& index = *m_pAliase;
    for (std::size_t i = index.m_Stand.m_nGebaut; i < aliase.size(); ++i) {
        const CAlias& alias = *aliase[i];
        if (alias.m_apElemente.size() == 1) index.m_Einzel[alias.m_apElemente.front()].push_back(i);
        if (alias.m_apUnt.size() == 1) index.m_Einzel[alias.m_apUnt.front()].push_back(i);
    }
    index.m_Stand.Merken(aliase);
    return index;
}

const std::vector<std::size_t>* CNamensIndexZeit::FindeEinzelAlias(Aliase aliase, const void* mitglied)
{
    if (!m_bVollstaendig) return nullptr;
    const AliasIndex& index = AliasIndexNachfuehren(aliase);
    const auto treffer = index.m_Einzel.find(mitglied);
    return treffer != index.m_Einzel.end() ? &treffer->second : &m_KeinePositionen;
}

const std::vector<std::size_t>* CNamensIndexZeit::FindeAliasName(Aliase aliase, std::string_view name)
{
    if (!m_bVollstaendig) return nullptr;
    AliasIndex& index = AliasIndexNachfuehren(aliase);
    if (!index.m_bNamen) {
        index.m_Namen.clear();
        index.m_nNamenGebaut = 0;
        index.m_bNamen = true;
    }
    for (; index.m_nNamenGebaut < aliase.size(); ++index.m_nNamenGebaut)
        index.m_Namen[aliase[index.m_nNamenGebaut]->m_strName].push_back(index.m_nNamenGebaut);
    const auto treffer = index.m_Namen.find(name);
    return treffer != index.m_Namen.end() ? &treffer->second : &m_KeinePositionen;
}

int CNamensIndexZeit::UntPosition(const CUntListe& liste, const CUnt* unt)
{
    if (!m_bVollstaendig) return -1;
    const auto unterrichte = liste.Unterrichte();
    if (!m_pPositionen || m_pPositionen->m_pListe != &liste || !m_pPositionen->m_Stand.Folgt(unterrichte)) {
        m_pPositionen = std::make_unique<PositionsIndex>();
        m_pPositionen->m_pListe = &liste;
    }
    PositionsIndex& index = *m_pPositionen;
    for (std::size_t i = index.m_Stand.m_nGebaut; i < unterrichte.size(); ++i) index.m_Positionen[unterrichte[i].get()] = i;
    index.m_Stand.Merken(unterrichte);
    const auto treffer = index.m_Positionen.find(unt);
    if (treffer == index.m_Positionen.end() || unterrichte[treffer->second].get() != unt) return -1;
    return static_cast<int>(treffer->second);
}

int CNamensIndexZeit::HoechsteUntNr(const CUntListe& liste)
{
    if (!m_bVollstaendig) return kUngenau;
    if (!m_pNr || m_pNr->m_pListe != &liste) {
        m_pNr = std::make_unique<NrIndex>();
        m_pNr->m_pListe = &liste;
    }
    NrIndex& index = *m_pNr;
    const auto unterrichte = liste.Unterrichte();
    const bool halterGilt = index.m_pHalter == nullptr ||
                            (!index.m_pHalter->IsGeloescht() && index.m_pHalter->m_nNummer == index.m_nMax);
    if (!index.m_Unt.Folgt(unterrichte) || !halterGilt) {
        index.m_Unt = {};
        index.m_nMax = 0;
        index.m_pHalter = nullptr;
    }
    for (std::size_t i = index.m_Unt.m_nGebaut; i < unterrichte.size(); ++i) {
        const CUnt* unt = unterrichte[i].get();
        if (!unt->IsGeloescht() && unt->m_nNummer > index.m_nMax) {
            index.m_nMax = unt->m_nNummer;
            index.m_pHalter = unt;
        }
    }
    index.m_Unt.Merken(unterrichte);
    if (GetPeriodenZahl() <= 1) return index.m_nMax;
    const std::span<const std::unique_ptr<CUntPerioden>> tabellen = ThePeriodenVerw().m_apUntPerioden;
    const CUntPerioden* halter = index.m_pTabellenHalter;
    if (!index.m_Tabellen.Folgt(tabellen) || (halter != nullptr && halter->m_nNummer != index.m_nTabellenMax)) {
        index.m_Tabellen = {};
        index.m_nTabellenMax = 0;
        index.m_pTabellenHalter = nullptr;
    }
    for (std::size_t i = index.m_Tabellen.m_nGebaut; i < tabellen.size(); ++i) {
        if (tabellen[i]->m_nNummer > index.m_nTabellenMax) {
            index.m_nTabellenMax = tabellen[i]->m_nNummer;
            index.m_pTabellenHalter = tabellen[i].get();
        }
    }
    index.m_Tabellen.Merken(tabellen);
    return std::max(index.m_nMax, index.m_nTabellenMax);
}

void CNamensIndexZeit::Vergessen(const CElListe& liste)
{
    std::erase_if(m_Listen, [&liste](const auto& index) { return index->m_pListe == &liste; });
}

void ElementFremdschluesselSetzen(CElement& element, std::string schluessel)
{
    if (element.m_strFremdschluessel == schluessel) return;
    element.m_strFremdschluessel = std::move(schluessel);
    if (CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle()) index->SchluesselGesetzt(element);
}

void ElementUmbenennen(CElListe& liste, CElement& element, std::string name)
{
    element.m_strName = std::move(name);
    if (CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle()) index->Vergessen(liste);
}
