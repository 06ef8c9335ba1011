#pragma once
// The table model the grid's view reads: every cell of the store with its
// text, colours, alignment, font, check box and picture, fixed cells in the
// fixed colour. Changes reach the view through the grid widget.

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

class CGridKern;
struct CGridZelle;

// A colour of the store (0x00BBGGRR) for Qt.
QColor GridFarbe(unsigned farbe);
// Qt's alignment flags of an alignment code (0..8: left, centre, right by
// top, middle, bottom; the program uses 1, 4 and 7).
Qt::Alignment GridAusrichtung(int code);

class CGridTabellenModell final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CGridTabellenModell(const CGridKern& grid) : m_Grid(grid) {}

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The font a cell is drawn in.
    [[nodiscard]] QFont Schrift(const CGridZelle& zelle) const;

    void Neu() { beginResetModel(); endResetModel(); }
    void ZelleNeu(int zeile, int spalte);
    void AllesNeu();

private:
    const CGridKern& m_Grid;
};
