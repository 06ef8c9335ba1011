#pragma once
// CPPWarnungen: the page "Warnungen" of the miscellaneous settings: every
// switchable message met so far with a check box that switches it on or
// off. A click changes the edited state of all selected rows; the sheet's
// acceptance takes the edits over, closing the page drops the rest.

#include "settings/ui/dlgpropertysheet.h"

class CWarnungsTabelle;
class QTableWidget;
class QTableWidgetItem;

class CPPWarnungen : public CDlgPropertyPage {
    Q_OBJECT
public:
    static constexpr int kErsteZeile = 1;  // below the heading row
    static constexpr int kSpalteHaken = 0;
    static constexpr int kSpalteText = 1;

    CPPWarnungen(QWidget* parent, CWarnungsTabelle& tabelle);
    ~CPPWarnungen() override;

    // Takes the edited states over.
    void Speichern() override;

    [[nodiscard]] QTableWidget& Tabelle() const { return *m_pTabelle; }

private:
    void InitGrid();
    void FillGrid();
    // A check box changed: the rows of the selection (or only the changed
    // row outside it) get its state.
    void OnAfterEdit(QTableWidgetItem* item);

    CWarnungsTabelle& m_Tabelle;
    QTableWidget* m_pTabelle = nullptr;
    bool m_bFuellen = false;
};
