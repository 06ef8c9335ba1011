#pragma once
// Command 30184 "Totaldiagnose": the total diagnosis's dialog, opened
// through its static descriptor ("TD"), and the main frame's command guard
// for its recomputation.

class CBefehlsWeg;

// Registers the command, the descriptor's opener and the guard.
void TotalDiagBefehlAnmelden(CBefehlsWeg& weg);
// Undone when the main frame goes.
void TotalDiagBefehlAbmelden();
