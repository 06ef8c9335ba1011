#include "model/listenlauf.h"

#include <algorithm>
#include <vector>

#include "model/stpel.h"
#include "model/untliste.h"

CListenLauf::CListenLauf(CUntListe& liste) : m_Lauf(liste.ListenLauf()), m_Vorher(m_Lauf)
{
    // Walk 0 is none.
    if (++m_Lauf.zaehler == 0) ++m_Lauf.zaehler;
    m_Lauf.aktiv = m_Lauf.zaehler;
    m_Lauf.schritt = nullptr;
}

CListenLauf::~CListenLauf()
{
    m_Lauf.aktiv = m_Vorher.aktiv;
    m_Lauf.schritt = m_Vorher.schritt;
}

void CListenLauf::Schritt(const CUnt& unt) { m_Lauf.schritt = &unt; }

namespace listenlauf {
namespace {

// Appends the entry unless the list holds it. `nurLetzter`: only the last
// entry can; else the search starts at the hint and goes round.
template <class T>
void EinmalAnhaengen(std::vector<T*>& liste, T* eintrag, bool nurLetzter, std::uint32_t& hinweis)
{
    if (nurLetzter) {
        if (liste.empty() || liste.back() != eintrag) liste.push_back(eintrag);
        return;
    }
    const auto start = liste.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(hinweis, liste.size()));
    auto it = std::find(start, liste.end(), eintrag);
    if (it == liste.end()) {
        it = std::find(liste.begin(), start, eintrag);
        if (it == start) {
            liste.push_back(eintrag);
            it = liste.end() - 1;
        }
    }
    hinweis = static_cast<std::uint32_t>(it - liste.begin() + 1);
}

// Whether the element's list is one the running walk builds anew for the
// lesson's step (`neu` of the list's mark); the walk's first visit notes
// which lists are empty. An entry made outside a step of the walk (by a
// lesson whose step does not run) leaves the list searched from then on.
bool NeuImSchritt(CStpEl& element, const CUnt& unt, bool CListenMarke::*neu)
{
    const CUntListe* liste = GetUntListe();
    if (liste == nullptr) return false;
    const SListenLauf& lauf = liste->ListenLauf();
    CListenMarke& marke = element.m_ListenMarke;
    if (lauf.aktiv == 0) return false;
    if (marke.m_nLauf != lauf.aktiv) {
        marke.m_nLauf = lauf.aktiv;
        marke.m_bUntNeu = element.m_apUnterrichte.empty();
        marke.m_bTabellenNeu = element.m_apUntPerioden.empty();
    }
    if (lauf.schritt != &unt) marke.*neu = false;
    return marke.*neu;
}

}  // namespace

void UnterrichtEintragen(CStpEl& element, CUnt& unt, bool neu)
{
    const bool nurLetzter = NeuImSchritt(element, unt, &CListenMarke::m_bUntNeu) || neu;
    EinmalAnhaengen(element.m_apUnterrichte, &unt, nurLetzter, element.m_ListenMarke.m_nUntHinweis);
}

void TabelleEintragen(CStpEl& element, const CUnt& unt, CUntPerioden& tabelle, bool neu)
{
    const bool nurLetzter = NeuImSchritt(element, unt, &CListenMarke::m_bTabellenNeu) || neu;
    EinmalAnhaengen(element.m_apUntPerioden, &tabelle, nurLetzter, element.m_ListenMarke.m_nTabellenHinweis);
}

}  // namespace listenlauf
