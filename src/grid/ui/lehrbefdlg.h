#pragma once
// CLbefEintragenDlg: the dialog of the button "Lehrbef. aus Unterricht":
// it explains the action and lets the user choose whether the subjects,
// the subject groups or both are entered as teaching qualifications from
// the lessons. The choice is kept in the program profile, also when the
// dialog is cancelled.

#include <functional>

#include <QDialog>

class CLe;
class QRadioButton;

class CLbefEintragenDlg final : public QDialog {
    Q_OBJECT
public:
    // The settings of the choice (program profile).
    static constexpr const char* kSektion = "EinstellungenLbefEintragen";
    static constexpr const char* kFaecherSchluessel = "Fach eintragen";
    static constexpr const char* kGruppenSchluessel = "Fachgruppe eintragen";

    // Reads the stored choice and checks its radio button.
    explicit CLbefEintragenDlg(QWidget* parent = nullptr);

    int m_bFaecher = 1;
    int m_bFachgruppen = 0;

    // The flags of the checked radio button (both 0 when none is checked).
    void ReadChoice();
    void LoadSettings();
    void SaveSettings() const;

    [[nodiscard]] QRadioButton* NurFaecher() const { return m_pFaecher; }
    [[nodiscard]] QRadioButton* NurGruppen() const { return m_pGruppen; }
    [[nodiscard]] QRadioButton* Beide() const { return m_pBeide; }

    void accept() override;
    void done(int ergebnis) override;

private:
    QRadioButton* m_pFaecher = nullptr;
    QRadioButton* m_pGruppen = nullptr;
    QRadioButton* m_pBeide = nullptr;
};

// Runs the dialog (through `ausfuehren` when given) and, unless it is
// cancelled (2), enters the qualifications of the teacher (all teachers for
// none); 1 when done.
int LehrbefaehigungAusUnterricht(QWidget* parent, CLe* le,
                                 const std::function<int(QDialog&)>& ausfuehren = {});
