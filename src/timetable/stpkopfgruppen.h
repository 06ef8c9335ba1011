#pragma once
// The heading items of a timetable page in reading order: each item joins
// the line of the highest item not yet placed (items up to half that item's
// height below it), lines from the top, items of a line from the left.
// Items of kind 'B' stand alone and first, items of kind 'E' alone and
// last; excluded items take no part and go to the end.

#include <vector>

struct CStpKopfEintrag {
    char cArt = ' ';
    int nX = 0;
    int nY = 0;              // larger stands higher
    int nHoehe = 0;          // the height kept with the item's font
    bool bAusgeschlossen = false;
    bool bFlag1 = false;     // the item's own flag 1
    int nIndex = 0;          // the caller's number of the item
    int nGruppe = 0;         // its line, from 1 (0: not grouped)
    int nPosition = 0;       // its place in the line, from 1
};

// Groups and sorts the items; of two neighbouring 'B' items (or 'E' items)
// the second is dropped.
void GruppiereKopfEintraege(std::vector<CStpKopfEintrag>& eintraege);
