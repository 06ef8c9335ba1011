#pragma once
// The administration dialogs the login dialog's buttons open: schools,
// school years and versions with their entry dialogs, the active users and
// the password change. Each runs modally over the session; 1 for OK.

#include <memory>

class CDbSitzung;
class QWidget;

int RunNeueSchuleDlg(CDbSitzung& sitzung, QWidget* parent);
int RunSchulenVerwDlg(CDbSitzung& sitzung, QWidget* parent);
int RunNeuesSchuljDlg(CDbSitzung& sitzung, QWidget* parent);
int RunSchuljVerwDlg(CDbSitzung& sitzung, QWidget* parent);
int RunNeueVersionDlg(CDbSitzung& sitzung, QWidget* parent);
int RunVersionVerwDlg(CDbSitzung& sitzung, QWidget* parent);
// `bearbeiten`: the user may act on the other users (a silent gate passed).
int RunActiveUsersDlg(CDbSitzung& sitzung, bool bearbeiten, QWidget* parent);
// The password of the session's chosen user.
int RunPasswDlg(CDbSitzung& sitzung, QWidget* parent);

class CDienstRegister;

// The session's dialogs outside the login dialog, once entered:
// the new school year of the database mode and the timing statistics.

class CDbVerwaltungsDienste {
public:
    explicit CDbVerwaltungsDienste(QWidget* parent);
    CDbVerwaltungsDienste(const CDbVerwaltungsDienste&) = delete;
    CDbVerwaltungsDienste& operator=(const CDbVerwaltungsDienste&) = delete;
    ~CDbVerwaltungsDienste();

    // Puts the dialogs into the register (a module's `Anmelden` does).
    void Eintragen(CDienstRegister& dienste);

private:
    class CNeuesSchuljahr;
    class CZeiten;
    std::unique_ptr<CNeuesSchuljahr> m_pNeuesSchuljahr;
    std::unique_ptr<CZeiten> m_pZeiten;
};
