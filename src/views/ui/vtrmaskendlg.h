#pragma once
// CVtrMaskenDlg: the settings of a substitution mask ("Einstellungen"): the
// span it lists ("Tag", "Woche", "Von-Bis"), the kinds of records it lists,
// the print and absence-head options, the mask's font ("Schrift") and
// "Zählen = rot", which colours the counted rows when the mask is filled
// after the dialog. The values reach the mask on OK (see
// views/maske_vtreinstellungen.h).

#include <functional>

#include <QDialog>

#include "views/maske_vtreinstellungen.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

class CVtrMaskenDlg final : public QDialog {
    Q_OBJECT
public:
    CVtrMaskenDlg(CVtrMaskenWerte& werte, QWidget* parent = nullptr);

    // "Schrift": chooses the mask's font and applies it to its grid.
    std::function<void()> m_fnSchrift;

    QRadioButton* m_pTag = nullptr;
    QRadioButton* m_pWoche = nullptr;
    QRadioButton* m_pVonBis = nullptr;
    QCheckBox* m_pVertretungen = nullptr;
    QCheckBox* m_pRaumVtr = nullptr;
    QCheckBox* m_pSondereinsaetze = nullptr;
    QCheckBox* m_pEntfall = nullptr;
    QCheckBox* m_pFreisetzungen = nullptr;
    QCheckBox* m_pPausen = nullptr;
    QCheckBox* m_pBereitschaften = nullptr;
    QCheckBox* m_pNurNeue = nullptr;
    QCheckBox* m_pVeranstaltungen = nullptr;
    QCheckBox* m_pDurchstreichen = nullptr;
    QCheckBox* m_pSeiteJeElement = nullptr;
    QCheckBox* m_pKopfJeElement = nullptr;
    QCheckBox* m_pKopfLehrer = nullptr;
    QCheckBox* m_pKopfKlassen = nullptr;
    QCheckBox* m_pKopfRaeume = nullptr;
    QPushButton* m_pSchrift = nullptr;
    QPushButton* m_pZaehlen = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;

private:
    void OnOk();

    CVtrMaskenWerte& m_Werte;
};
