#include "planning/ui/tauschbefehle.h"

#include "planning/pdlg.h"
#include "planning/ui/tauschvorschlagdlg.h"

bool PlanFensterBefehl(CPDlg& grid, int befehl, QWidget* eltern)
{
    switch (befehl) {
    case 31102: grid.MarkSwapChain(); return true;
    case 31016: OpenTauschVorschlaege(grid, eltern); return true;
    default: return false;
    }
}
