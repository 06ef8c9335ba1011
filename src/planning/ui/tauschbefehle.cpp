#include "planning/ui/tauschbefehle.h"

#include "planning/pdlg.h"

bool PlanFensterBefehl(CPDlg& grid, int befehl, QWidget* /*eltern*/)
{
    switch (befehl) {
    case 31102: grid.MarkSwapChain(); return true;
    default: return false;
    }
}
