#pragma once
// The main frame's commands on the grid of the active window: the sum row
// of the current lesson mask (18205) and the column widths (35256, 35257,
// 35310 and their toolbar aliases).

class CBefehlsWeg;
class QMdiArea;

void GridBefehleRegistrieren(CBefehlsWeg& weg, QMdiArea& bereich);
