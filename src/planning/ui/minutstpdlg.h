#pragma once
// The dialogs of the minute timetable's set-up: the switch
// "Minuten-Stundenplan" (CMinutStpDlg) with its buttons to the time grid
// (CMinutZeitrasterDlg) and to the conversion (CUmstellungDlg).

#include <QDialog>

#include "planning/minutzeitraster.h"

class CVSFlexGrid;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class CMinutStpDlg final : public QDialog {
    Q_OBJECT
public:
    CMinutStpDlg(bool minutenModus, QWidget* parent = nullptr);
    [[nodiscard]] bool IsMinutenModus() const;
    // Button 10422: the time grid; the check box is set afterwards.
    void OnZeitraster();
    // Button 10402: the kind of conversion, then the conversion; the check
    // box shows the minute mode afterwards.
    void OnUmstellung();

private:
    QCheckBox* m_pMinuten = nullptr;
};

class CUmstellungDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CUmstellungDlg(QWidget* parent = nullptr);
    // Without a kind: message 10029, the dialog stays open.
    void accept() override;

private:
    QRadioButton* m_pArtA = nullptr;
    QRadioButton* m_pArtB = nullptr;
    QCheckBox* m_pDoppel = nullptr;
};

class CMinutZeitrasterDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CMinutZeitrasterDlg(QWidget* parent = nullptr);
    void accept() override;
    [[nodiscard]] const CMinutZeitraster& Werte() const { return m_Werte; }

private:
    void WerteZeigen();
    void ZelleBearbeitet(int zeile, int spalte);

    CMinutZeitraster m_Werte;
    CVSFlexGrid* m_pGrid = nullptr;
    QLineEdit* m_apEdit[CMinutZeitraster::kWerte] = {};
};

// Registers the switch dialog as the minute timetable's dialog.
void MinutStpDialogeAnmelden();
