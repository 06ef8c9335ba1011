#pragma once
// The glyphs the grid views put into their narrow marker column: the
// current row's triangle "▶" and the new-record
// row's "*", each bold and four points above the grid font.

#include <string_view>

class CGridKern;

// Bold when asked, the grid font size plus `stufe` when not 0, the face and the text.
void GridZellZeichen(CGridKern& grid, int zeile, int spalte, std::string_view schrift, std::string_view text,
                     bool fett, int stufe);
// Cell (zeile, 0) gets the glyph, or with `zeigen` false its text emptied;
// nothing for a row outside the grid.
void GridMarkeSetzen(CGridKern& grid, int zeile, bool zeigen);
void GridNeuMarkeSetzen(CGridKern& grid, int zeile, bool zeigen);
