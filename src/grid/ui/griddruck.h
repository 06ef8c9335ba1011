#pragma once
// Printing a grid as it is shown: every visible row and column, the fixed
// columns on every page, under the document name as title, through the
// report framework (the printer dialog first when asked; a PDF file when no
// printer is set up). GridPrint is the standard call: the dialog shown,
// portrait, margins of one inch.

#include <string_view>

#include <QString>

class CVSFlexGrid;

// Orientation 1 portrait, 2 landscape; margins in twips. `pdfDatei` names
// the file a print goes to when no printer is set up (empty: the default).
void GridDrucken(CVSFlexGrid& grid, std::string_view dokument, bool dialog, int orientierung, int randX, int randY,
                 const QString& pdfDatei = {});
void GridPrint(CVSFlexGrid& grid, std::string_view dokument);
