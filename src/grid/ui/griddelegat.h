#pragma once
// Draws the grid's cells (selection in the grid's colours, flood bars,
// border lines) and makes the cell editor: a line edit, or a list when the
// cell offers one. The grid widget opens and closes the editor itself.

#include <QPointer>
#include <QStyledItemDelegate>

class CVSFlexGrid;

class CGridDelegat final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CGridDelegat(CVSFlexGrid& grid) : m_Grid(grid) {}

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    [[nodiscard]] QWidget* Editor() const { return m_pEditor; }

protected:
    // The grid takes the editor's keys and ends the edit itself; the
    // delegate's own handling would hand back an editor the grid already
    // closed when the focus leaves it.
    bool eventFilter(QObject* /*objekt*/, QEvent* /*ereignis*/) override { return false; }

private:
    CVSFlexGrid& m_Grid;
    mutable QPointer<QWidget> m_pEditor;
};
