#pragma once
// The main window's handlers whose code is the application's own: the
// support archive (with its save dialog), the data-maintenance commands,
// the sheet of miscellaneous settings, the new school year, the room
// optimisation, the list selection and the element window.

#include <functional>

class CBefehlsWeg;
class QWidget;

// `owner` gives the owner of the dialogs when a command runs.
void HilfsBefehleRegistrieren(CBefehlsWeg& weg, const std::function<QWidget*()>& owner);
