#include "optimiser/ui/optimiseruimodul.h"

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "optimiser/optsteuerung.h"
#include "optimiser/ui/gewichtungrahmen.h"
#include "optimiser/ui/optplaenerahmen.h"
#include "optimiser/ui/optsteuerdlg.h"
#include "optimiser/ui/teamoptdlg.h"

namespace {

constexpr int kTeamoptimierung = 30185;

}  // namespace

void COptimiserUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    GewichtungFensterAnmelden();
    OptPlaeneFensterAnmelden();
    SetOptSteuerDialog([] { return COptSteuerDlg::Zeigen(DialogEigner()); });
    ModulBefehle().Registrieren(kTeamoptimierung, [](int) { CDlgTeamOpt::Befehl(DialogEigner()); });
}
