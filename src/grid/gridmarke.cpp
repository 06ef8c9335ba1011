#include "grid/gridmarke.h"

#include <string>

#include "grid/gridkern.h"

void GridZellZeichen(CGridKern& grid, int zeile, int spalte, std::string_view schrift, std::string_view text,
                     bool fett, int stufe)
{
    if (fett) grid.SetCell(grid::Zelle::Fett, zeile, spalte, zeile, spalte, CGridWert(true));
    if (stufe != 0)
        grid.SetCell(grid::Zelle::SchriftGroesse, zeile, spalte, zeile, spalte,
                     CGridWert(grid.GetFontSize() + static_cast<float>(stufe)));
    grid.SetCell(grid::Zelle::SchriftName, zeile, spalte, zeile, spalte, CGridWert(std::string(schrift)));
    grid.SetTextMatrix(zeile, spalte, text);
}

namespace {

void GridMarkeZeichen(CGridKern& grid, int zeile, bool zeigen, std::string_view schrift, std::string_view text)
{
    if (zeile < 0 || zeile >= grid.GetRows() || grid.GetCols() < 1) return;
    GridZellZeichen(grid, zeile, 0, schrift, text, true, 4);
    if (!zeigen) grid.SetTextMatrix(zeile, 0, "");
}

}  // namespace

void GridMarkeSetzen(CGridKern& grid, int zeile, bool zeigen)
{
    // The symbol face's "4" is a right-pointing triangle; Linux has no such
    // face, so the triangle is written as the character itself.
    GridMarkeZeichen(grid, zeile, zeigen, "", "\u25B6");
}

void GridNeuMarkeSetzen(CGridKern& grid, int zeile, bool zeigen)
{
    GridMarkeZeichen(grid, zeile, zeigen, "Courier New", "*");
}
