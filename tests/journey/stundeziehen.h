#pragma once
// A placed period dragged with the mouse in a timetable window, as the
// planner drags it: pressed on its cell, carried over the window, held over
// the target until the window accepts it there, dropped and released.

#include <functional>

#include <QPoint>

class CPDlgSpalte;
class CStpDisView;

namespace stundeziehen {

// The middle of a timetable cell (row and column of the layout) in the
// view's pixels.
QPoint ZellMitte(const CStpDisView& sicht, int zeile, int spalte);

// The period at slot `von` dragged to the first slot the window shows for
// which `passt` holds (the planning grid's column of the slot as the drag
// sees it); that slot, 0 when none passed (nothing dropped then).
int Ziehen(CStpDisView& sicht, int von, const std::function<bool(int slot, const CPDlgSpalte& ziel)>& passt);

}  // namespace stundeziehen
