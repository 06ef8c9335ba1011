#pragma once
// The mask windows in the shell: the client builder of the mask frames
// (the grid view of the runtime mask that the current mask definition
// makes), the opener of a mask's window, and the menu commands that open
// masks.

class CBefehlsWeg;

// Registers the client builder and the window opener.
void MaskenRahmenAnmelden();
// The commands 81 to 89 and 91 to 99: the masks with the menu option.
void MaskenBefehleRegistrieren(CBefehlsWeg& weg);
