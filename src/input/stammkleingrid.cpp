// The small kinds' grids.

#include "input/stammkleingrid.h"

#include "input/stammdatspalten.h"

namespace {

bool KleinIstArt(char art) { return art == 'H' || art == 'M' || art == '=' || art == 'W'; }

}  // namespace

void StammKleinAufbauen(CSpaltenGridBasis& grid, char art, std::span<CElement* const> zeilen, int n)
{
    if (KleinIstArt(art)) StammArtAufbauen(grid, art, zeilen, n);
}

void StammKleinFuellen(CSpaltenGridBasis& grid, char art, std::span<CElement* const> zeilen, int n)
{
    if (KleinIstArt(art)) StammArtFuellen(grid, art, zeilen, n);
}
