#pragma once
// Command befehl::kTotalDiagnose "Totaldiagnose": the total diagnosis's dialog, opened
// through its static descriptor ("TD") over the main window, and the main
// window's command guard for its recomputation.

class CBefehlsWeg;

// Registers the command, the descriptor's opener and the guard.
void TotalDiagBefehlAnmelden(CBefehlsWeg& weg);
// Undone when the planning module unloads.
void TotalDiagBefehlAbmelden();
