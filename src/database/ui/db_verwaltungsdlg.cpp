#include "database/ui/db_verwaltungsdlg.h"

int RunNeueSchuleDlg(CDbSitzung&, QWidget*) { return 0; }
int RunSchulenVerwDlg(CDbSitzung&, QWidget*) { return 0; }
int RunNeuesSchuljDlg(CDbSitzung&, QWidget*) { return 0; }
int RunSchuljVerwDlg(CDbSitzung&, QWidget*) { return 0; }
int RunNeueVersionDlg(CDbSitzung&, QWidget*) { return 0; }
int RunVersionVerwDlg(CDbSitzung&, QWidget*) { return 0; }
int RunActiveUsersDlg(CDbSitzung&, bool, QWidget*) { return 0; }
int RunPasswDlg(CDbSitzung&, QWidget*) { return 0; }
