#pragma once
// Opening a planning window: the checks before a planning window may open
// (lessons to plan, classes, teachers and rooms, the planning structures
// prepared, the window's lesson chosen) and the kind a planning command
// opens.

#include "planning/pdlg.h"

// The window kind a command opens; 0 for none (the planning timetable in
// minute mode, or another command).
[[nodiscard]] int PlanungsArtFuerBefehl(int befehl);

// True when the window may open: some lesson is not ignored (else message
// 10025), the class, teacher and room lists hold elements (else the list's
// kind with message 10), the planning structures are prepared, and the
// descriptor's lesson is chosen: the program's current lesson unless the
// descriptor keeps its own.
bool PDlgPrepare(CPDlgFenster& fenster);
