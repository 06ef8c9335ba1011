#pragma once
// CTotalDiagDlg: the modeless dialog of the total diagnosis
// ("Totaldiagnose"): the diagnosis week with its spin and date picker, the
// choice of classes or teachers, the totals and a grid of the rated
// elements with their three worst periods. A click on a row makes its
// element, and on a period column that period and its lesson, current.
// The dialog is made at the first opening, hidden by closing and destroyed
// when the document closes.

#include <QDialog>

#include "base/standardbefehle.h"

class CElementArtCombo;
class CFenster;
class CVSFlexGridEx;
class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;

class CTotalDiagDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSpin = 10764;
    static constexpr int kDatum = 10749;
    static constexpr int kArt = 10768;
    static constexpr int kGrid = 10730;
    static constexpr int kKalenderwoche = 10748;
    static constexpr int kSchulwoche = 10747;
    static constexpr int kPunkte = 10731;
    static constexpr int kOffen = 10765;
    static constexpr int kAktualisieren = 10750;
    static constexpr int kDruck = befehl::kDrucken;

    explicit CTotalDiagDlg(QWidget* parent = nullptr);

    // Set-up at the first opening and at each reopening.
    void Init();
    void ShowWeek();
    // The week of the date (a day number) becomes the diagnosis week.
    void SetWeek(int tag);
    void OnSpin(int delta);
    void SetupGrid();
    void FillTexts();
    void FillRows();
    // The grid's cell change at (row, column).
    void OnCellChange(int zeile, int spalte);
    // Recompute, grid and texts.
    void Neu();

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] CElementArtCombo& Art() const { return *m_pArt; }

protected:
    // The main window's update message 0x8006: 0x40 marks the descriptor
    // open and stores the placement, 0x2000000 closes the dialog.
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void AktuelleWocheMelden();

    CVSFlexGridEx* m_pGrid = nullptr;
    CElementArtCombo* m_pArt = nullptr;
    QDateEdit* m_pDatum = nullptr;
    QToolButton* m_pVor = nullptr;
    QToolButton* m_pZurueck = nullptr;
    QLabel* m_pKalenderwoche = nullptr;
    QLabel* m_pSchulwoche = nullptr;
    QLabel* m_pPunkte = nullptr;
    QLabel* m_pOffen = nullptr;
    QPushButton* m_pAktualisieren = nullptr;
    QPushButton* m_pDruck = nullptr;
    bool m_bBeschaeftigt = false;
};

// The descriptor's open operation: the dialog, made or shown again, at the
// descriptor's placement (default 10/100, 300 x 300) over `owner`.
CTotalDiagDlg* TotalDiagOeffnen(QWidget* owner);
// Document close: the placement is stored, the dialog destroyed and the
// entries emptied.
void TotalDiagSchliessen();
// The open dialog, or null.
CTotalDiagDlg* TotalDiagDialog();
