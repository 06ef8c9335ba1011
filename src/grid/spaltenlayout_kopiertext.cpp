// GridCopyText: the visible part of a grid as text for the clipboard.

#include <algorithm>
#include <vector>

#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "grid/spaltenlayout.h"

namespace {

// Widths and heights below this many twips count as hidden.
constexpr int kSpaltenlayoutSichtbarAb = 16;

}  // namespace

std::string GridCopyText(const CGridKern& grid, char trenner, bool alleZeilen)
{
    const int spalten = grid.GetCols();
    std::vector<int> kopiert;
    for (int s = 0; s < spalten; ++s) {
        if (grid.GetColWidth(s) >= kSpaltenlayoutSichtbarAb && !grid.GetColHidden(s)) kopiert.push_back(s);
    }

    std::vector<int> zeilen;
    for (int z = 0; z < grid.GetFixedRows(); ++z) {
        if (grid.GetRowHeight(z) >= kSpaltenlayoutSichtbarAb && !grid.GetRowHidden(z)) zeilen.push_back(z);
    }
    int erste = grid.GetFixedRows();
    int letzte = grid.GetRows() - 1;
    const bool liste = !alleZeilen && grid.GetSelectionMode() == grid::kAuswahlListe;
    if (!alleZeilen && !liste) {
        erste = std::min(grid.GetRow(), grid.GetRowSel());
        letzte = std::max(grid.GetRow(), grid.GetRowSel());
    }
    for (int z = erste; z <= letzte; ++z) {
        if (!liste || grid.GetIsSelected(z)) zeilen.push_back(z);
    }

    std::string text;
    for (const int z : zeilen) {
        for (const int s : kopiert) {
            text += grid.TextRef(z, s);
            if (s != spalten - 1) text += trenner;
        }
        text += '\n';
    }
    return text;
}
