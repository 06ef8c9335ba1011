#pragma once
// What the pages of the time-grid window share: the cell colours and the
// grid set-up.

#include <QColor>
#include <QHeaderView>
#include <QTableWidget>

#include "base/ui/qttext.h"

namespace zrseiten {

// The colours of the cells (Windows BGR values of the grids).
inline QColor Bgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
inline QColor Vormittag() { return Bgr(0x0080FF); }
inline QColor Nachmittag() { return Bgr(0xFFFF80); }
inline QColor Leer() { return Bgr(0xDCDCDC); }
inline QColor Weiss() { return Bgr(0xFFFFFF); }
inline QColor VertretungAn() { return Bgr(0x4BFF4B); }

constexpr int kSpaltenBreite = 80;  // wide enough for "Nachmittag"

// A grid of `zeilen` rows named by `namen` and `spalten` period columns.
inline void RasterAnlegen(QTableWidget& raster, const QStringList& namen, int spalten)
{
    raster.clear();
    raster.setRowCount(static_cast<int>(namen.size()));
    raster.setColumnCount(spalten);
    raster.setVerticalHeaderLabels(namen);
    raster.horizontalHeader()->setVisible(false);
    for (int s = 0; s < spalten; ++s) raster.setColumnWidth(s, kSpaltenBreite);
}

// A cell with text and colour; `editierbar` lets the user type into it.
inline QTableWidgetItem* Zelle(const QString& text, const QColor& farbe, bool editierbar)
{
    auto* zelle = new QTableWidgetItem(text);
    zelle->setBackground(farbe);
    zelle->setTextAlignment(Qt::AlignCenter);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editierbar) flags |= Qt::ItemIsEditable;
    zelle->setFlags(flags);
    return zelle;
}

}  // namespace zrseiten
