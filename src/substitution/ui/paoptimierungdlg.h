#pragma once
// CPaOptimierungDlg: the bounds of the break-supervision optimisation
// ("Optimierung"): the corridor (none: all), the lowest and highest break,
// the shortest break in minutes, and the check run that removes teachers
// who no longer fit. OK hands the values to the model.

#include <QDialog>

class CElementCombo;
class CPaDaten;
class QCheckBox;
class QLineEdit;
class QPushButton;

class CPaOptimierungDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHilfeKontext = 133162;

    explicit CPaOptimierungDlg(CPaDaten& daten, QWidget* parent = nullptr);

    CElementCombo* m_pGang = nullptr;       // 12667
    QLineEdit* m_pVon = nullptr;            // 12669
    QLineEdit* m_pBis = nullptr;            // 12671
    QLineEdit* m_pKuerzeste = nullptr;      // 12673
    QCheckBox* m_pPruefen = nullptr;        // 12682
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QPushButton* m_pHilfe = nullptr;        // 12683

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnOk();
    void OnGang();
    static void OnHilfe();

    CPaDaten& m_Daten;
};

// Menu command "Optimieren" of the break-supervision window: the dialog,
// then the run with a progress window titled "Optimierung".
bool PaOptimierenBefehl(CPaDaten& daten, QWidget* parent);
