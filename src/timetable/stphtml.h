#pragma once
// The timetable drawing's entries into the HTML table of a running HTML
// output (report/htmltabelle.h). Each does nothing while no HTML output
// runs, so the drawing calls them unconditionally.

#include <string_view>

class CSchrift;
class CStpZelle;

// Selects the HTML cell at the table row and column (from 1).
void HtmlZelle(int zeile, int spalte);
// The selected cell spans `anzahl` grid cells: kind 1 across, 2 down.
void HtmlSpan(int anzahl, int art);
// The texts that follow go to part `teil` of `teile` of the selected cell.
void HtmlTeil(int teil, int teile);
// HtmlZelleSchreiben options.
constexpr int kHtmlNeueZeile = 1;     // a continuation line of the same cell
constexpr int kHtmlLeerUmbruch = 0x100;  // its blanks break the line
// Writes a text of the current timetable cell as one entry of its HTML
// cell: its line and position within the cell, the cell's part (a cell
// drawn in parts side by side) and the background of a cell with colours
// of its own. Empty texts are ignored.
void HtmlZelleSchreiben(const CSchrift& schrift, std::string_view text, int htmlZeile, int htmlSpalte,
                        const CStpZelle* zelle, int optionen);
// Whether an HTML output is filling the table.
[[nodiscard]] bool HtmlAusgabeLaeuft();
