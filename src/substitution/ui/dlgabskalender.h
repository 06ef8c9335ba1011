#pragma once
// CDlgAbsKalender: the entry of one absence ("Absenz") for an element and a
// day range chosen in the element absence calendar: it names the element
// and the days and asks only for the reason and a text. OK creates the
// absence (AbsenzAusVorlage); Cancel creates nothing.

#include <QDialog>

class CAbsenz;
class CElementCombo;
class QLabel;
class QLineEdit;
class QPushButton;

class CDlgAbsKalender final : public QDialog {
    Q_OBJECT
public:
    explicit CDlgAbsKalender(QWidget* parent = nullptr);

    // The template (element, first and last day, reason); the caller owns it
    // and keeps it while the dialog runs.
    void SetVorlage(CAbsenz* vorlage) { m_pVorlage = vorlage; }
    // The labels and the reason list; the text edit from m_strText.
    int OnInitDialog();
    // The reason of the chosen line becomes the template's reason.
    void OnCloseupGrund();

    QString m_strText;
    CAbsenz* m_pErstellt = nullptr;  // the absence OK created

    QLabel* m_pElement = nullptr;    // 13194
    QLabel* m_pZeitraum = nullptr;   // 13195
    CElementCombo* m_pGrund = nullptr;  // 13196
    QLineEdit* m_pText = nullptr;    // 13218
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;

protected:
    // The first showing initialises the dialog unless that was done.
    void showEvent(QShowEvent* event) override;

private:
    void OnOK();
    bool m_bInitialisiert = false;

    CAbsenz* m_pVorlage = nullptr;
};
