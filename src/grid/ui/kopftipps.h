#pragma once
// Tool tips over a grid's heading rows: while the mouse rests on a heading
// cell, the tip shows the text the owner gives for that cell and covers
// the cell; an empty text shows no tip.

#include <functional>
#include <string>

class CVSFlexGrid;

using KopfTippText = std::function<std::string(int zeile, int spalte)>;

// The tips live as long as the grid.
void KopfTippsAnbinden(CVSFlexGrid& grid, KopfTippText text);
