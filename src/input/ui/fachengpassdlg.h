#pragma once
// CFachEngpassDlg: the subject-shortage dialog "Fach-Engpässe". It runs the
// computation (CFachEngpass) at opening and when the subject-group option
// changes, lists the subjects with the tightest first and prints the list.
// The headings explain their columns in tips while tips are switched on.

#include <string>

#include <QDialog>

class CStatusLeiste;
class CVSFlexGrid;
class QCheckBox;
class QPushButton;

class CFachEngpassDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CFachEngpassDlg(CStatusLeiste* leiste = nullptr, QWidget* parent = nullptr);
    ~CFachEngpassDlg() override;

    // Recomputes with the group option, then header and rows.
    void Refresh();
    void FillRows();
    void OnDrucken();
    // The tip of a heading; empty for no column or while tips are off.
    [[nodiscard]] static std::string KopfTipp(int spalte);
    // The dialog's help topic, the program's help context while it is open.
    static constexpr int kHilfe = 133074;

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QCheckBox* NurOffen() const { return m_pNurOffen; }
    [[nodiscard]] QCheckBox* Fachgruppen() const { return m_pFachgruppen; }

    // Commands befehl::kFachEngpaesse and 32070: the dialog, modal, with progress in the
    // main window's status bar.
    static void Befehl(QWidget* parent = nullptr);

private:
    CStatusLeiste* m_pLeiste;
    CVSFlexGrid* m_pGrid = nullptr;
    QCheckBox* m_pNurOffen = nullptr;
    QCheckBox* m_pFachgruppen = nullptr;
    QPushButton* m_pDruck = nullptr;
};
