#pragma once
// The main frame's handlers of the support archive (with its save dialog)
// and of the data-maintenance commands.

class CBefehlsWeg;
class QWidget;

void HilfsBefehleRegistrieren(CBefehlsWeg& weg, QWidget* owner);
