// The runtime mask's row filters: the query texts of a query mask's fields
// and the filter by the text of a cell (command 32082).

#include <algorithm>
#include <string>
#include <vector>

#include "base/kennbuchstaben.h"
#include "grid/gridkern.h"
#include "grid/gridwert.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/unt.h"
#include "views/filterbedingung.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskspalten.h"

namespace {

constexpr int kFilterBild = 5029;  // the filter picture of a heading cell

}  // namespace

int CMaske::FilterPasst()
{
    if (m_pAktElement == nullptr) return 0;
    LoadFeldWerte(m_pAktElement, 0);
    std::vector<CFilterBedingung> bedingungen(m_aFelder.size());
    int ergebnis = 1;
    for (std::size_t i = 0; i < m_aFelder.size(); ++i) {
        const CFeld& feld = *m_aFelder[i];
        CFilterBedingung& bedingung = bedingungen[i];
        if (feld.m_strExtra1.empty()) continue;
        if (feld.m_nId == 12816 || feld.m_nId == 12810) {
            // letter and department lists: every item of the query is in the list
            std::string wert = feld.m_strExtra1;
            bedingung.Parse(wert);
            if (wert != "\"\"" && wert != "*") {
                bedingung.m_bErgebnis = ListeEnthaelt(feld.m_strNeu, wert) != (bedingung.m_bNicht != 0) ? 1 : 0;
                ergebnis = bedingung.Verknuepfe(ergebnis);
                continue;
            }
            bedingung = CFilterBedingung();
        }
        bedingung.Pruefe(feld.m_strExtra1, feld.m_nArt, feld.m_strNeu);
        ergebnis = bedingung.Verknuepfe(ergebnis);
    }
    return ergebnis;
}

void CMaske::FilterZeilen()
{
    if (m_pListe == nullptr) return;
    CElement* vorher = m_pAktElement;
    bool vorherDabei = false;
    for (const auto& element : m_pListe->Elemente()) {
        if (element->IsGeloescht()) continue;
        m_pAktElement = element.get();
        if (FilterPasst() == 0) continue;
        m_aZeilen.push_back(element.get());
        if (element.get() == vorher) vorherDabei = true;
    }
    m_pAktElement = vorherDabei ? vorher : (m_aZeilen.empty() ? nullptr : m_aZeilen.front());
}

bool CMaske::FilterMatch(const CUnt* unt, const CFeld& filter, std::string_view wert)
{
    const std::string& muster = filter.m_strExtra1;
    if (unt != nullptr) {
        switch (filter.m_nId) {
        case 12114: return unt->HasElementName(muster, 'F', 0);
        case 12118: return unt->HasElementName(muster, 'L', 0);
        case 12889: return unt->HasElementName(muster, 'K', 0);
        case 12890: return unt->HasElementName(muster, 'R', CUnt::kElNullUeberspringen);
        case 12891: return unt->HasElementName(muster, 'R', CUnt::kElWunschRaum);
        default: break;
        }
    }
    if (filter.m_nArt == CFeld::kCheck) {
        const bool gesetzt = wert == "x";
        return muster.starts_with('0') ? !gesetzt : gesetzt;
    }
    return MatchWildcard(wert, muster);
}

void CMaske::FilterObjekte(const CFeld& filter)
{
    const auto kopie = std::find_if(m_aFelder.begin(), m_aFelder.end(),
                                    [&filter](const auto& feld) { return feld->m_nId == filter.m_nId; });
    if (kopie == m_aFelder.end()) return;
    CElement* aktuell = m_pAktElement;
    std::erase_if(m_aZeilen, [&](CElement* element) {
        LoadFeldWerte(element, 0);
        return !FilterMatch(nullptr, filter, (*kopie)->m_strNeu);
    });
    m_pAktElement = aktuell;
    if (aktuell != nullptr) LoadFeldWerte(aktuell, 0);
}

void CMaske::OnFilter(int zeile, int spalte)
{
    if (m_pGrid == nullptr || m_pSpalten == nullptr) return;
    CGridKern& grid = *m_pGrid;
    const std::string text = grid.GetTextMatrix(zeile, spalte);
    CFeld* feld = m_pSpalten->FindBySpalte(spalte);
    if (text.empty() || feld == nullptr) return;
    const int alteZeile = grid.GetRow();
    const int alteSpalte = grid.GetCol();
    const bool gefiltert = std::any_of(m_aFilterFelder.begin(), m_aFilterFelder.end(),
                                       [feld](const auto& filter) { return filter->m_nId == feld->m_nId; });
    if (gefiltert) {
        // every heading loses its picture and all rows come back
        for (int s = 0; s < grid.GetCols(); ++s) {
            grid.SetRow(0);
            grid.SetCol(s);
            grid.SetCellPicture({});
        }
        m_aFilterFelder.clear();
        m_bFilter = false;
        m_bNeuAufbau = true;
        FillZeilen(0);
        return;
    }
    grid.SetRow(0);
    grid.SetCol(spalte);
    grid.SetCellPicture({kFilterBild});
    m_bFilter = true;
    auto filter = std::make_unique<CFeld>();
    filter->CopyFrom(*feld);
    filter->m_nId = feld->m_nId;
    filter->m_strExtra1 = text;
    FilterObjekte(*filter);
    m_aFilterFelder.push_back(std::move(filter));
    grid.SetRow(std::min(alteZeile, std::max(grid.GetRows() - 1, 0)));
    grid.SetCol(alteSpalte);
    FillZeilen(0);
}
