#pragma once
// The administration dialogs the login dialog's buttons open: schools,
// school years and versions with their entry dialogs, the active users and
// the password change. Each runs modally over the session; 1 for OK.

class CDbSitzung;
class QWidget;

// Gap: "Database mode XV" builds these dialogs; until then each returns 0
// at once and changes nothing.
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
