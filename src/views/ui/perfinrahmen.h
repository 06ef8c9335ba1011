#pragma once
// The year-period planning's frame: the filter button's drop-down with the
// filter by each element kind and, in the focus-period planning, the combo
// box of the focus periods in the place of its button; the lesson table's
// start width.

class CFensterPerFin;
class CSpezialRahmen;

// Sets up the frame's toolbar for the planning kind (0 year, 1 focus
// periods) once the panes are there; without a stored width the lesson
// table starts wide enough for its info columns and a few periods.
void PerFinRahmenEinrichten(CSpezialRahmen& rahmen, int art);
// Fills the frame's focus combo box: the display names with their numbers,
// the current focus period selected.
void PerFinSchwerpunktComboFuellen(CSpezialRahmen& rahmen, const CFensterPerFin& fenster);
// The planner chose the entry: its focus period becomes the current one and
// the planning is shown anew; an entry whose focus period is gone puts the
// box back to the current one.
void PerFinSchwerpunktGewaehlt(CSpezialRahmen& rahmen, CFensterPerFin& fenster, int index);
