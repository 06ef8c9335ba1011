#pragma once
// CZeitwunschLupe: the third pane of a lesson's time-request window. For
// one day it lists every teacher, class, subject and planned room of the
// lesson with that element's own requests period by period (and the day
// requests of classes and teachers), and last the lesson's own requests:
// which element a combined value comes from. Read-only.

#include <QWidget>

class CVSFlexGrid;
class CZitWuGrid;
class QKeyEvent;

class CZeitwunschLupe final : public QWidget {
    Q_OBJECT
public:
    explicit CZeitwunschLupe(const CZitWuGrid& grid, QWidget* parent = nullptr);

    // Rebuilds the pane for the day (1 .. D) and the grid's lesson.
    void ShowTag(int tag);
    [[nodiscard]] int Tag() const { return m_nTag; }
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }

    static constexpr int kHilfeThema = 136092;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    const CZitWuGrid& m_Grid;
    CVSFlexGrid* m_pGrid = nullptr;
    int m_nTag = 0;
};
