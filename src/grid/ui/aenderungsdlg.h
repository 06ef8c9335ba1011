#pragma once
// CAenderungsDlg: the dialog of the change list: the recorded changes,
// newest first, in a grid, and one button that takes back every change
// from the newest down to the selected row.

#include <QDialog>

class CVSFlexGrid;
class QPushButton;

class CAenderungsDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGridId = 12592;
    static constexpr int kKnopfId = 12593;

    explicit CAenderungsDlg(QWidget* parent = nullptr);

    // The heading row and one row per entry, newest first.
    void ZeilenFuellen();
    // Takes back the changes down to the grid's current row.
    void OnRueckgaengig();

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QPushButton* Knopf() const { return m_pKnopf; }

    // Registers the dialog as the change list's dialog, shown over the
    // given window; null unregisters it.
    static void Anmelden(QWidget* owner);

private:
    void OnDoppelklick();

    CVSFlexGrid* m_pGrid = nullptr;
    QPushButton* m_pKnopf = nullptr;
};
