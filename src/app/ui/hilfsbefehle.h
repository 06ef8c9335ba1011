#pragma once
// The main frame's handlers of the support archive (with its save dialog),
// the data-maintenance commands, the sheet of miscellaneous settings and
// the element window.

#include <functional>

class CBefehlsWeg;
class QWidget;

// `owner` gives the owner of the dialogs when a command runs.
void HilfsBefehleRegistrieren(CBefehlsWeg& weg, const std::function<QWidget*()>& owner);
