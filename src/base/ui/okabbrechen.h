#pragma once
// The OK and Cancel buttons of a dialog, in the program's words ("OK",
// "Abbrechen"), wired to the dialog's accept and reject.

class QDialog;
class QDialogButtonBox;

// The button box, a child of the dialog; the caller places it.
QDialogButtonBox* OkAbbrechenKnoepfe(QDialog& dialog);
