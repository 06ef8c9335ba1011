#pragma once
// What the views of the course matrices (the band matrix and the
// course-student matrix) do alike: the labels of their forms, the end of
// filling their grid and the entries of their context menus.

#include <functional>
#include <optional>
#include <span>
#include <string>

class CVSFlexGrid;
class QMenu;
class QWidget;

// A label of a matrix's form: its id (the object name) and, for a fixed
// one, its text by number and line (number 0: set by the view).
struct SMatrixLabel {
    int id;
    int nr;
    int zeile;
};

// The form's labels as children of `form`, a fixed text followed by a colon.
void MatrixLabelsAnlegen(QWidget& form, std::span<const SMatrixLabel> labels);

// A fill of a matrix's grid: the cell the cursor stood on before it, the
// heading rows, the first matrix column (bands or students) and how many
// there are, and the one width stored for them all ("BandColWidth").
struct SMatrixFuellung {
    int nZeile = 0;
    int nSpalte = 0;
    int nKopfZeilen = 0;
    int nErsteSpalte = 0;
    int nMatrixSpalten = 0;
    int nBreite = 0;
};

// The end of a fill: the matrix columns fit their contents, unless a width
// of 16 or more is stored for all of them; then `sortieren` runs and the
// cursor goes back to its cell where that is still there (a row below the
// headings).
void MatrixFuellungAbschliessen(CVSFlexGrid& grid, const SMatrixFuellung& fuellung, const std::function<void()>& sortieren);

// An entry of a matrix's context menu: the command's id as its data,
// enabled when `frei`; with `haken` a check mark that shows it.
void MatrixMenueEintrag(QMenu& menue, int id, const std::string& text, bool frei, std::optional<bool> haken);
