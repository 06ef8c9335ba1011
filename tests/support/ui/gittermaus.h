#pragma once
// Mouse events on a cell of a grid control, sent to the view that shows the
// cell: the left button pressed, moved with it held, or let go, and a
// double-click as the window system delivers it.

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>

#include "grid/ui/vsflexgrid.h"

namespace gittermaus {

inline void Maus(CVSFlexGrid& g, QEvent::Type art, int zeile, int spalte)
{
    QTableView& tabelle = g.SichtFuer(zeile);
    const QPointF punkt = tabelle.visualRect(tabelle.model()->index(zeile, spalte)).center();
    QWidget* flaeche = tabelle.viewport();
    const Qt::MouseButton taste = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons tasten = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ereignis(art, punkt, flaeche->mapToGlobal(punkt), taste, tasten, Qt::NoModifier);
    QApplication::sendEvent(flaeche, &ereignis);
}

// Press, release, double-click, release.
inline void DoppelKlick(CVSFlexGrid& g, int zeile, int spalte)
{
    for (const QEvent::Type art :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        Maus(g, art, zeile, spalte);
    QApplication::processEvents();
}

}  // namespace gittermaus
