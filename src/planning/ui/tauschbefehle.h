#pragma once
// The planning window's commands that the grid view hands to its window:
// the swap-chain mark 31102, the swap proposals 31016 and the local
// optimisation 31018.

class CPDlg;
class QWidget;

// True when the command was one of these.
bool PlanFensterBefehl(CPDlg& grid, int befehl, QWidget* eltern);
