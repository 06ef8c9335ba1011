#pragma once
// COptSteuerDlg: "Steuerdaten zur Optimierung", the modal dialog before a
// run: strategy, plans per series, steps per plan, percent to plan,
// similarity, the options and the teacher-assignment switches. OK writes
// them into the settings and the controller (rules in
// optimiser/optsteuerung.h); a refused user right closes it as cancelled.

#include <QDialog>

#include "optimiser/optsteuerung.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class COptSteuerDlg final : public QDialog {
    Q_OBJECT
public:
    explicit COptSteuerDlg(QWidget* parent = nullptr);
    ~COptSteuerDlg() override;

    // 10781 clicked: the swap switches follow it.
    void OnKeineZuordnung();
    // 10741: the entered teachers back into the lessons.
    void OnLehrerLautUnterricht();

    void accept() override;
    void reject() override;

    // Shows the dialog for a run; true on OK.
    static bool Zeigen(QWidget* parent);

    [[nodiscard]] QComboBox* Strategie() const { return m_pStrategie; }
    [[nodiscard]] QLineEdit* Plaene() const { return m_pPlaene; }
    [[nodiscard]] QLineEdit* Schritte() const { return m_pSchritte; }
    [[nodiscard]] QLineEdit* Prozent() const { return m_pProzent; }
    [[nodiscard]] QLineEdit* Aehnlichkeit() const { return m_pAehnlichkeit; }
    [[nodiscard]] QLineEdit* Erhoehung() const { return m_pErhoehung; }
    [[nodiscard]] QCheckBox* KeineZuordnung() const { return m_pKeineZuordnung; }
    [[nodiscard]] QCheckBox* KeinTausch() const { return m_pKeinTausch; }
    [[nodiscard]] QCheckBox* Gleichstuendig() const { return m_pGleichstuendig; }
    [[nodiscard]] QCheckBox* Jahrgang() const { return m_pJahrgang; }
    [[nodiscard]] QCheckBox* AussenHalbtag() const { return m_pAussenHalbtag; }
    [[nodiscard]] QCheckBox* BedingtFix() const { return m_pBedingtFix; }
    [[nodiscard]] QPushButton* LehrerLautUnterrichtKnopf() const { return m_pLautUnterricht; }
    [[nodiscard]] QGroupBox* ZuordnungsGruppe() const { return m_pZuordnung; }

private:
    void WerteZeigen();
    void WerteHolen();
    void TauschOptionenFreigeben();

    COptSteuerWerte m_Werte;
    QComboBox* m_pStrategie = nullptr;
    QLineEdit* m_pPlaene = nullptr;
    QLineEdit* m_pSchritte = nullptr;
    QLineEdit* m_pProzent = nullptr;
    QLineEdit* m_pAehnlichkeit = nullptr;
    QLineEdit* m_pErhoehung = nullptr;
    QCheckBox* m_pBedingtFix = nullptr;
    QCheckBox* m_pNurFreieTage = nullptr;
    QCheckBox* m_pRaumKapazitaet = nullptr;
    QGroupBox* m_pZuordnung = nullptr;
    QCheckBox* m_pKeineZuordnung = nullptr;
    QCheckBox* m_pKeinTausch = nullptr;
    QCheckBox* m_pGleichstuendig = nullptr;
    QCheckBox* m_pJahrgang = nullptr;
    QPushButton* m_pLautUnterricht = nullptr;
    QCheckBox* m_pAussenHalbtag = nullptr;
};
