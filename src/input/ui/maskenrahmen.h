#pragma once
// The mask windows in the shell: the client builder of the mask frames
// (the grid view of the runtime mask that the current mask definition
// makes), the opener of a mask's window, and the menu commands that open
// masks.

class CBefehlsWeg;

// Registers the client builder and the window opener.
void MaskenRahmenAnmelden();
// The mask commands of the master-data and lesson menus (the masks with
// the menu option among them) and of their toolbar aliases.
void MaskenBefehleRegistrieren(CBefehlsWeg& weg);
