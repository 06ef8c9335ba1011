// The small kinds' grids.

#include "input/stammkleingrid.h"

#include <algorithm>
#include <string>

#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "grid/spaltengridbasis.h"
#include "input/spalteninfo.h"
#include "input/stammkatalog.h"
#include "input/stammwerte.h"
#include "model/element.h"

namespace {

bool KleinIstArt(char art) { return art == 'H' || art == 'M' || art == '=' || art == 'W'; }

}  // namespace

void StammKleinAufbauen(CSpaltenGridBasis& grid, char art, std::span<CElement* const> zeilen, int n)
{
    if (!KleinIstArt(art)) return;
    StammGridEinrichten(grid, art, CStammBedingungen::Aktuell());
    const int spalten = StammSpaltenAnzahl(art);
    grid.Grid().SetCols(spalten);
    grid.ApplyColWidths();
    grid.Grid().SetColDataType(-1, 0);
    const auto katalog = StammSpalten(art);
    for (std::size_t i = 0; i < katalog.size(); ++i) {
        if (katalog[i].nZelle == kZelleHaken) grid.Grid().SetColDataType(grid.m_aSpalte[i + 1], kZelleHaken);
    }
    grid.Grid().SetColComboList(-1, {});
    StammKleinFuellen(grid, art, zeilen, n);
}

void StammKleinFuellen(CSpaltenGridBasis& grid, char art, std::span<CElement* const> zeilen, int n)
{
    if (!KleinIstArt(art)) return;
    const auto katalog = StammSpalten(art);
    const int anzahl = std::min({n, static_cast<int>(zeilen.size()), static_cast<int>(grid.m_aZeileVonSatz.size())});
    CSpaltenInfoArray werte;
    for (int i = 0; i < anzahl; ++i) {
        CElement* element = zeilen[static_cast<std::size_t>(i)];
        if (element == nullptr) continue;
        GetStammWerte(element, &werte);
        const int zeile = grid.m_aZeileVonSatz[static_cast<std::size_t>(i)];
        for (int c = 1; c < werte.GetSize() && c <= static_cast<int>(katalog.size()); ++c) {
            const int spalte = grid.m_aSpalte[static_cast<std::size_t>(c)];
            const std::string& text = werte[c].m_strText;
            if (katalog[static_cast<std::size_t>(c - 1)].nZelle == kZelleHaken) {
                grid.Grid().SetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte, CGridWert(text.empty() ? 2 : 1));
            } else {
                grid.Grid().SetTextMatrix(zeile, spalte, text);
            }
        }
    }
}
