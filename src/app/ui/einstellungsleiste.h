#pragma once
// The customisation of the grid settings dialog's toolbar through the
// program's own customise dialog (CToolbarAnpassenDlg over a CToolBarEx of
// the dialog's layout). Registered when the main window is made.

void EinstellungsLeisteAnmelden();
