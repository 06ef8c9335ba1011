#pragma once
// The commands on the grid of the active window: the sum row
// of the current lesson mask and the column widths (and their toolbar
// aliases).

class CBefehlsWeg;

// Registers them; without main window the column commands do nothing.
void GridBefehleRegistrieren(CBefehlsWeg& weg);
