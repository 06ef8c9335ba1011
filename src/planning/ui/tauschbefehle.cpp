#include "planning/ui/tauschbefehle.h"

#include "planning/pdlg.h"
#include "planning/planbefehlstatus.h"
#include "planning/synchroplanung.h"
#include "planning/ui/lokaleoptdlg.h"
#include "planning/ui/tauschvorschlagdlg.h"

namespace {

std::function<bool()>& LokalerLauf()
{
    static std::function<bool()> lauf;
    return lauf;
}

}  // namespace

void SetLokalerLauf(std::function<bool()> lauf) { LokalerLauf() = std::move(lauf); }

const std::function<bool()>& GetLokalerLauf() { return LokalerLauf(); }

bool PlanFensterBefehl(CPDlg& grid, int befehl, QWidget* eltern)
{
    switch (befehl) {
    case 31102: grid.MarkSwapChain(); return true;
    case 31016: OpenTauschVorschlaege(grid, eltern); return true;
    case 31018: LokaleOptimierungAusfuehren(grid, eltern); return true;
    case 31027:
        // The partner program gets everything, then the grid is laid out anew.
        if (ISynchroVerbindung* link = GetSynchroVerbindung()) link->Senden();
        grid.Refresh();
        return true;
    default: return false;
    }
}
