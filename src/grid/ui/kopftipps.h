#pragma once
// Tool tips over a grid's headings: while the mouse rests on a heading
// cell, the tip shows the text the owner gives for that cell and covers
// the cell; an empty text shows no tip.

#include <functional>
#include <string>

class CVSFlexGrid;

using KopfTippText = std::function<std::string(int zeile, int spalte)>;

// Tips over the heading rows. The tips live as long as the grid.
void KopfTippsAnbinden(CVSFlexGrid& grid, KopfTippText text);
// Tips over the heading columns of the scrolled rows (the row headings);
// the owner is asked only for cells of the fixed columns.
void ZeilenKopfTippsAnbinden(CVSFlexGrid& grid, KopfTippText text);
// Tips over every cell, heading rows and scrolled rows alike.
void ZellenTippsAnbinden(CVSFlexGrid& grid, const KopfTippText& text);
