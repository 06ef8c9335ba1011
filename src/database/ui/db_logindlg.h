#pragma once
// CDb_LoginDlg: the database login dialog (1117). The planner picks school,
// school year, version and user; every fill and every choice goes into the
// session at once. In login mode OK logs the user in and checks the
// entries; in store mode it also asks before the open school's data are
// written into the database. Its buttons open the administration dialogs,
// each behind a rights gate.

#include <cstdint>
#include <memory>
#include <string>

#include <QDialog>

class CDbSitzung;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class CDbVerwaltungsDienste;
class CDienstRegister;

class CDb_LoginDlg : public QDialog {
    Q_OBJECT
public:
    // Mode bits: 1 login, 2 store the model.
    static constexpr int kLogin = 1;
    static constexpr int kSpeichern = 2;
    // Gate kinds of the administration buttons.
    enum Verwaltung : int { kAlle = 0, kSchulen = 1, kSchuljahre = 2, kVersionen = 3, kBenutzer = 4, kGruppen = 5 };

    CDb_LoginDlg(CDbSitzung& sitzung, int modus, QWidget* parent = nullptr);

    // Reloads the administration tables, sets the captions and fills the
    // lists; false (after 10260, the dialog cancelled) when a table cannot
    // be read.
    bool OnInitDialog();
    // Runs the dialog modally: 1 for OK.
    int Ausfuehren();
    // The lists again from the session's current choice (also when the
    // dialog becomes active again after an administration dialog).
    void Refresh();

    // The rights gate of an administration button: the chosen user's
    // password (outside database mode) and the group right of the kind.
    bool CheckAdminRight(int art, bool meldung);

    [[nodiscard]] QComboBox& Schulen() const { return *m_pSchulen; }
    [[nodiscard]] QComboBox& Schuljahre() const { return *m_pSchuljahre; }
    [[nodiscard]] QComboBox& Versionen() const { return *m_pVersionen; }
    [[nodiscard]] QComboBox& Benutzer() const { return *m_pBenutzer; }
    [[nodiscard]] QLineEdit& Passwort() const { return *m_pPasswort; }
    [[nodiscard]] QLabel& SchulText() const { return *m_pSchulText; }
    [[nodiscard]] QLabel& JahrText() const { return *m_pJahrText; }
    [[nodiscard]] QLabel& VersionText() const { return *m_pVersionText; }
    // The button of a control number (10835 ... 10812).
    [[nodiscard]] QPushButton* Knopf(int id) const;

public slots:
    void accept() override;
    void reject() override;

protected:
    bool event(QEvent* e) override;
    // Return in the user list picks the user instead of pressing OK.
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void FillUsers();
    void FillSchools();
    void FillSchoolYears();
    void FillVersions();
    void OnSchule(int index);
    void OnSchuljahr(int index);
    void OnVersion(int index);
    void OnUser(int index);
    // The user typed or chosen in the list is taken as a click takes it; the
    // password is next.
    void BenutzerUebernehmen();
    void OnKnopf(int id);
    // OK's checks and writes; false keeps the dialog open.
    bool OkPruefen();
    // A user this dialog logged in is logged out again.
    void DropChosenUser();
    QPushButton* NeuerKnopf(int id, int nr, int zeile);

    CDbSitzung& m_Sitzung;
    bool m_bLogin = false;
    bool m_bSpeichern = false;
    // At opening: the session's user, its name, the user the copy had
    // logged in and whether database mode was on.
    std::int32_t m_nUserBeiOeffnen = 0;
    std::string m_strUserBeiOeffnen;
    std::int32_t m_nAngemeldetBeiOeffnen = 0;
    bool m_bDbModusBeiOeffnen = false;

    std::string m_strSchule;
    std::string m_strSchuljahr;
    std::string m_strVersion;

    QComboBox* m_pSchulen = nullptr;
    QComboBox* m_pSchuljahre = nullptr;
    QComboBox* m_pVersionen = nullptr;
    QComboBox* m_pBenutzer = nullptr;
    QLineEdit* m_pPasswort = nullptr;
    QLabel* m_pSchulText = nullptr;
    QLabel* m_pJahrText = nullptr;
    QLabel* m_pVersionText = nullptr;
};

// The login dialog, the first user's password question and the
// administration's dialogs for the session, over `parent` (the database ui
// module keeps one while the main window lives).
class CDbLoginDienste {
public:
    explicit CDbLoginDienste(QWidget* parent);
    CDbLoginDienste(const CDbLoginDienste&) = delete;
    CDbLoginDienste& operator=(const CDbLoginDienste&) = delete;
    ~CDbLoginDienste();

    // Puts the dialogs into the register (a module's `Anmelden` does).
    void Eintragen(CDienstRegister& dienste);

private:
    class CDialog;
    class CPasswort;
    std::unique_ptr<CDialog> m_pDialog;
    std::unique_ptr<CPasswort> m_pPasswort;
    std::unique_ptr<CDbVerwaltungsDienste> m_pVerwaltung;
};
