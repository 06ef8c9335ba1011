#pragma once
// CBerGrid: the lower pane of the stand-by window. Weekdays and periods in a
// grid (days as columns, or as rows when transposed); a cell shows the n-th
// stand-by duty's teacher or, in count mode, the number of duties. Typing a
// teacher staffs the duty, typing a number in count mode sets how many
// duties the selected cells need, Delete takes the teachers away.

#include <utility>
#include <vector>

#include <QWidget>

class CBereitschaften;
class CVSFlexGridEx;

class CBerGrid final : public QWidget {
    Q_OBJECT
public:
    explicit CBerGrid(QWidget* parent = nullptr);
    ~CBerGrid() override;
    CBerGrid(const CBerGrid&) = delete;
    CBerGrid& operator=(const CBerGrid&) = delete;

    // Lays the grid out and shows entry m - 1 of every cell (m = 0: the
    // current n).
    void Redraw(int m = 0);
    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    // The selected cells as (day, period).
    [[nodiscard]] std::vector<std::pair<int, int>> Auswahl() const;
    // Command 32045 in the grid: asks text 26156.1; yes clears the
    // selected cells, no asks about all duties.
    void LehrerLoeschen();

private:
    void OnZellwechsel();
    void OnNachBearbeiten(int zeile, int spalte);

    CVSFlexGridEx* m_pGrid = nullptr;  // owned by the widget
    CBereitschaften& m_Daten;
    bool m_bFuellen = false;  // set while the grid is refilled
};
