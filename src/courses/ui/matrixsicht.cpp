#include "courses/ui/matrixsicht.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "base/ui/qttext.h"
#include "grid/ui/vsflexgrid.h"

void MatrixLabelsAnlegen(QWidget& form, std::span<const SMatrixLabel> labels)
{
    for (const SMatrixLabel& l : labels) {
        auto* label = new QLabel(&form);
        label->setObjectName(QString::number(l.id));
        if (l.nr != 0) label->setText(QtText(LinguaText(l.nr, l.zeile) + ":"));
    }
}

void MatrixFuellungAbschliessen(CVSFlexGrid& grid, const SMatrixFuellung& fuellung, const std::function<void()>& sortieren)
{
    if (fuellung.nMatrixSpalten > 0 && fuellung.nBreite < 16) {
        grid.AutoSize(fuellung.nErsteSpalte, grid.GetCols() - 1);
    } else {
        for (int s = fuellung.nErsteSpalte; s < grid.GetCols(); ++s) grid.SetColWidth(s, fuellung.nBreite);
    }
    sortieren();
    if (fuellung.nZeile >= fuellung.nKopfZeilen && fuellung.nZeile < grid.GetRows()) grid.SetRow(fuellung.nZeile);
    if (fuellung.nSpalte >= 0 && fuellung.nSpalte < grid.GetCols()) grid.SetCol(fuellung.nSpalte);
}

void MatrixMenueEintrag(QMenu& menue, int id, const std::string& text, bool frei, std::optional<bool> haken)
{
    QAction* aktion = menue.addAction(QtText(text));
    aktion->setData(id);
    aktion->setEnabled(frei);
    if (haken) {
        aktion->setCheckable(true);
        aktion->setChecked(*haken);
    }
}
