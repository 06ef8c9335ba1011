#pragma once
// CUMatrixEinstDlg: the lesson matrix's settings dialog "Einstellungen":
// subject groups, the grouping of classes, the sums and whether couplings
// count in them, what the cells show, the week choice, whether a typed
// entry always adds a lesson and whether filters hide empty lines; "Schrift"
// changes the grid's font at once. The grid pane keeps the dialog and shows
// it again with the values of its last OK.

#include <QDialog>

#include "input/umatrixeinstwerte.h"

class CVSFlexGridEx;
class QCheckBox;
class QRadioButton;
class QPushButton;

class CUMatrixEinstDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CUMatrixEinstDlg(QWidget* parent = nullptr);

    void SetGrid(CVSFlexGridEx* grid) { m_pGrid = grid; }
    // The boxes from the values (called when the dialog opens).
    void Aktualisieren();
    void OnOk();
    void OnSchrift();

    [[nodiscard]] CUMatrixEinstWerte& Werte() { return m_Werte; }
    [[nodiscard]] QCheckBox* Box(int id) const;
    [[nodiscard]] QRadioButton* Radio(int id) const;
    [[nodiscard]] QPushButton* Ok() const { return m_pOk; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    CUMatrixEinstWerte m_Werte;
    CVSFlexGridEx* m_pGrid = nullptr;
    QPushButton* m_pOk = nullptr;
};
