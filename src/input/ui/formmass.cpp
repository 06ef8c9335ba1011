#include "input/ui/formmass.h"

#include <QMdiSubWindow>

#include "grid/gridkern.h"
#include "grid/ui/vsflexgrid.h"

QMdiSubWindow* ErfRahmen(const QWidget& form)
{
    for (QWidget* w = form.parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(w)) return rahmen;
    }
    return nullptr;
}

QSize GridInhalt(const CGridKern& gitter)
{
    int breite = 0;
    for (int spalte = 0; spalte < gitter.GetCols(); ++spalte) {
        if (!gitter.GetColHidden(spalte)) breite += CVSFlexGrid::TwipsToPixelX(gitter.GetColWidth(spalte));
    }
    int hoehe = 0;
    for (int zeile = 0; zeile < gitter.GetRows(); ++zeile) {
        if (!gitter.GetRowHidden(zeile)) hoehe += CVSFlexGrid::TwipsToPixelY(gitter.GetRowHeight(zeile));
    }
    return {breite, hoehe};
}
