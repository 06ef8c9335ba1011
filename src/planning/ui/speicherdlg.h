#pragma once
// The two questions before a lesson is stored in a planning grid:
// CBlockSpeichernDlg (other lessons stand in the way of a block) and
// CHalbeStundeDlg (the whole period or one of its halves).

#include <QDialog>

#include "planning/speicherfragen.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CBlockSpeichernDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CBlockSpeichernDlg(CBlockSpeichernWerte& werte, QWidget* parent = nullptr);
    void accept() override;
    void OnTauschen();

private:
    CBlockSpeichernWerte& m_Werte;
    QCheckBox* m_apKollision[3] = {};
};

class CHalbeStundeDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CHalbeStundeDlg(CHalbeStundeWerte& werte, QWidget* parent = nullptr);
    [[nodiscard]] QRadioButton* Knopf(int knopf) const { return m_apKnopf[knopf]; }

private:
    void Waehle(int knopf);

    CHalbeStundeWerte& m_Werte;
    QRadioButton* m_apKnopf[3] = {};
    QLabel* m_pUnt = nullptr;
    QLabel* m_pZeit = nullptr;
};

// Registers the half-hour dialog as the half-period question's dialog.
void SpeicherDialogeAnmelden();
