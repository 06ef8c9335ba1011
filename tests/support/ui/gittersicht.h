#pragma once
// What a grid control shows of its rows, read back from its views: the
// heading rows in the band above the scrolled area, the first data row (or,
// scrolled, a later one) directly under them and as many data rows as the
// area has room for.

#include <algorithm>
#include <string>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

#include "grid/ui/vsflexgrid.h"

namespace gittersicht {

inline int GlobalOben(const QWidget& w) { return w.mapToGlobal(QPoint(0, 0)).y(); }

// Empty when the grid shows its heading rows and its data rows as it
// should, else what is wrong.
inline std::string Fehler(const CVSFlexGrid& grid)
{
    QApplication::processEvents();
    const int fest = std::min(grid.GetFixedRows(), grid.GetRows());
    const int zeilen = grid.GetRows();
    const QTableView& tabelle = grid.Tabelle();
    const QWidget& flaeche = *tabelle.viewport();
    const QAbstractItemModel& modell = *tabelle.model();
    if (modell.rowCount() != zeilen)
        return "the view has " + std::to_string(modell.rowCount()) + " rows";
    // the column in the middle of the scrolled area
    const int spalte = tabelle.columnAt(flaeche.width() / 2);
    if (spalte < 0)
        return {};
    const auto senkrechtDrin = [](const QRect& zelle, const QWidget& w) {
        return !zelle.isEmpty() && zelle.top() >= 0 && zelle.bottom() < w.height();
    };
    if (fest > 0) {
        const QTableView& kopf = grid.SichtFuer(0);
        if (!kopf.isVisible())
            return "no heading";
        const int kopfOben = GlobalOben(kopf);
        if (kopfOben + kopf.height() != GlobalOben(flaeche))
            return "the heading ends at " + std::to_string(kopfOben + kopf.height()) + ", the rows start at " +
                   std::to_string(GlobalOben(flaeche));
        if (kopfOben < GlobalOben(tabelle))
            return "the heading stands above the table";
        if (kopf.columnAt(0) != tabelle.columnAt(0) ||
            kopf.columnViewportPosition(spalte) != tabelle.columnViewportPosition(spalte))
            return "the heading's columns do not stand over the rows' columns";
        for (int z = 0; z < fest; ++z) {
            const QRect zelle = kopf.visualRect(modell.index(z, spalte));
            if (!grid.GetRowHidden(z) && !senkrechtDrin(zelle, kopf))
                return "heading row " + std::to_string(z) + " is not shown";
        }
    }
    int erste = fest;
    while (erste < zeilen && grid.GetRowHidden(erste)) ++erste;
    if (erste == zeilen)
        return {};
    // unscrolled the first data row stands at the top, scrolled a later one
    const int oben = tabelle.rowAt(0);
    const bool gerollt = tabelle.verticalScrollBar()->value() > 0;
    if (gerollt ? oben < erste : oben != erste)
        return "the top row is " + std::to_string(oben) + ", not " + std::to_string(erste);
    // nothing covers the top row
    const QRect obenZelle = tabelle.visualRect(modell.index(oben, spalte));
    if (grid.childAt(flaeche.mapTo(&grid, obenZelle.center())) != &flaeche)
        return "the top row is covered";
    int daten = 0;
    int gezeigt = 0;
    for (int z = oben; z < zeilen; ++z) {
        if (grid.GetRowHidden(z))
            continue;
        ++daten;
        const QRect zelle = tabelle.visualRect(modell.index(z, spalte));
        if (zelle.isEmpty())
            return "data row " + std::to_string(z) + " has no place";
        if (senkrechtDrin(zelle, flaeche))
            ++gezeigt;
    }
    const int platz = flaeche.height() / std::max(tabelle.rowHeight(oben), 1);
    if (gezeigt < std::min(daten, platz))
        return std::to_string(gezeigt) + " of " + std::to_string(daten) + " data rows from the top are shown";
    return {};
}

}  // namespace gittersicht
