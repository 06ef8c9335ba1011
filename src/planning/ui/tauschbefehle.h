#pragma once
// The planning window's commands that the grid view hands to its window:
// the swap-chain mark 31102, the swap proposals 31016, the local
// optimisation 31018, the minute steps 31022 to 31025 and the partner
// program's refresh 31027.

#include <functional>

class CPDlg;
class QWidget;

// The optimiser's run over the open document that the local optimisation
// starts; the shell registers it (none: nothing runs).
void SetLokalerLauf(std::function<bool()> lauf);
[[nodiscard]] const std::function<bool()>& GetLokalerLauf();

// True when the command was one of these.
bool PlanFensterBefehl(CPDlg& grid, int befehl, QWidget* eltern);
