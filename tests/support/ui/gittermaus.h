#pragma once
// Mouse events on a cell of a grid control, sent to the view that shows the
// cell: the left button pressed, moved with it held, or let go.

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>

#include "grid/ui/vsflexgridex.h"

namespace gittermaus {

inline void Maus(CVSFlexGridEx& g, QEvent::Type art, int zeile, int spalte)
{
    QTableView& tabelle = g.SichtFuer(zeile);
    const QPointF punkt = tabelle.visualRect(tabelle.model()->index(zeile, spalte)).center();
    QWidget* flaeche = tabelle.viewport();
    const Qt::MouseButton taste = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons tasten = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ereignis(art, punkt, flaeche->mapToGlobal(punkt), taste, tasten, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &ereignis);
}

}  // namespace gittermaus
