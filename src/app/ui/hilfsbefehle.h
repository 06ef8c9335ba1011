#pragma once
// The main frame's handlers of the support archive (with its save dialog),
// the data-maintenance commands, the sheet of miscellaneous settings and
// the element window.

class CBefehlsWeg;
class QWidget;

void HilfsBefehleRegistrieren(CBefehlsWeg& weg, QWidget* owner);
