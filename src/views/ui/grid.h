#pragma once
// CGrid: the universal grid view of an open mask. It holds the grid control,
// lets the runtime mask fill it, and turns the control's events into calls
// on the mask: a cell that becomes current shows its row's element, a cell
// edit is stored through the column list, and the element column of a
// master-data mask is edited only on the new-entry row.

#include <memory>
#include <string>

#include <QWidget>

class CFeld;
class CMaske;
class CVSFlexGrid;

class CGrid : public QWidget {
    Q_OBJECT
public:
    // The view of the runtime mask; the mask is not owned.
    explicit CGrid(CMaske& maske, QWidget* parent = nullptr);
    ~CGrid() override;

    [[nodiscard]] CVSFlexGrid& Gitter() const { return *m_pGitter; }
    // The mask shown; null once it was deleted.
    [[nodiscard]] CMaske* GetMaske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }
    // The field of a grid column; null beyond the column list.
    [[nodiscard]] CFeld* GetSpaltenFeld(int spalte) const;
    // Fills the rows anew.
    void RefillRows(int flags);
    // Stores the edited cell.
    void OnCellEdited(int zeile, int spalte);

private:
    void OnEnterCell(int zeile);
    void OnStartEdit(int zeile, int spalte, bool& abbrechen);
    // The element column (the short name) of the grid; -1 when none.
    [[nodiscard]] int ElementSpalte() const;

    CMaske* m_pMaske;
    std::weak_ptr<const int> m_pLebt;  // the mask's sign of life
    CVSFlexGrid* m_pGitter = nullptr;  // a child of the view
    bool m_bBeschaeftigt = true;
    std::string m_strEditText;
};
