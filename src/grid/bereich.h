#pragma once
// Free functions that apply one setting at a time to a grid: the standard
// set-up of a new grid, editing and screen updating, alignments, colours,
// borders, texts and sorting over a rectangle of cells, keeping the current
// row visible and fitting column widths. A rectangle is first row, first
// column, last row, last column, counted as the grid counts them (fixed rows
// and columns included).
//
// The range operations (border, property 57, sort, alignment, text) select
// the rectangle with fill style 1, apply their setting to the selection and
// then put the grid's current cell and fill style back as they were. They
// share one saved state and run one after the other on the interface thread.

#include <cstdint>
#include <string_view>

#include "grid/gridkern.h"

// User resizing 1, both scroll bars, column 0 aligned left, editing on, big
// selection off, fill style 1, grid colour 0xC0C0C0, scroll tracking on,
// option 101 on, in this order.
void GridStandardSetup(CGridKern& grid);
void GridSetEditable(CGridKern& grid, int flag);
void GridSetRedraw(CGridKern& grid, int flag);
void GridSetAllColAlignment(CGridKern& grid, int ausrichtung);
// Scrolls so that the current row is visible.
void GridKeepTopRow(CGridKern& grid);
// The current column (row) and the selection end column (row), smaller first.
void GridSelectedCols(const CGridKern& grid, int& erste, int& letzte);
void GridSelectedRows(const CGridKern& grid, int& erste, int& letzte);
// One SetCell over the rectangle with the value as a 32-bit integer.
void GridSetCellRange(CGridKern& grid, grid::Zelle einstellung, const CGridBereich& bereich, int wert);
void GridAutoSizeCol(CGridKern& grid, int von, int bis, bool gleich);

// GridSelectRange modes.
inline constexpr int kBereichFuellen = 1;  // fill style 1 (formatting goes to the whole range)
inline constexpr int kBereichZelle = 2;    // fill style 0 (the current cell only)
// Saves the grid's current cell and fill style, switches the fill style by
// the mode and selects the rectangle.
void GridSelectRange(CGridKern& grid, const CGridBereich& bereich, int modus);

// GridSetRangeBorder and GridSetRangeColour flags.
inline constexpr int kRahmenDuenn = 0x01;      // line width 0
inline constexpr int kRahmenDick = 0x02;       // line width 2
inline constexpr int kFarbeVordergrund = 0x01;  // the text colour, not the background

void GridSetRangeBorder(CGridKern& grid, const CGridBereich& bereich, std::uint32_t farbe, int flags);
// Property 57 = bit 0 of the flag; nothing when the last row is before the first.
void GridSetRangeProp57(CGridKern& grid, const CGridBereich& bereich, int flag);
// Sorts the rows from `ersteZeile` to `letzteZeile` by the column (1, 2 text
// ascending and descending, 3, 4 numeric); nothing unless the first row is
// before the last.
void GridSortRange(CGridKern& grid, int spalte, int ersteZeile, int letzteZeile, int code);
// The cell alignment of the rectangle clipped to the grid.
void GridSetRangeAlignment(CGridKern& grid, int ausrichtung, const CGridBereich& bereich);
// Back colour (with kFarbeVordergrund the text colour) of the rectangle
// clipped to the grid; a colour 0 is written as 1.
void GridSetRangeColour(CGridKern& grid, const CGridBereich& bereich, std::uint32_t farbe, int flags);
// Draws (or with `zeigen` false takes away) a thin border of the colour
// around the whole row `zeile` and the whole column `spalte` (-1: that one
// not); the current cell and the selected block stay as they were.
void GridKreuzRand(CGridKern& grid, int zeile, int spalte, std::uint32_t farbe, bool zeigen);
// Sorts the rows from `ersteZeile` on by the column with the grid's sort
// code, the fixed columns let go during the sort and then `festeSpalten`
// again; the current cell stays.
void GridSortierenAb(CGridKern& grid, int ersteZeile, int spalte, int code, int festeSpalten);
// Text and back colour of one cell inside the grid.
void GridSetCellColours(CGridKern& grid, int zeile, int spalte, std::uint32_t vordergrund, std::uint32_t hintergrund);
void GridSetRangeText(CGridKern& grid, const CGridBereich& bereich, std::string_view text);
