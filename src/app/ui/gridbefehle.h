#pragma once
// The commands on the grid of the active window: the sum row
// of the current lesson mask (18205) and the column widths (35256, 35257,
// 35310 and their toolbar aliases).

#include <functional>

class CBefehlsWeg;
class QMdiArea;

// `bereich` gives the main window's area of data windows when a command
// runs (null: the column commands do nothing).
void GridBefehleRegistrieren(CBefehlsWeg& weg, std::function<QMdiArea*()> bereich);
