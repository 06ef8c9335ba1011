#include "optimiser/ui/optimiseruimodul.h"

#include "document/befehlsweg.h"
#include "optimiser/optsteuerung.h"
#include "optimiser/ui/optsteuerdlg.h"
#include "optimiser/ui/teamoptdlg.h"

namespace {

constexpr int kTeamoptimierung = 30185;

}  // namespace

void COptimiserUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    SetOptSteuerDialog([eigner = DialogEigner()] { return COptSteuerDlg::Zeigen(eigner()); });
    ModulBefehle().Registrieren(kTeamoptimierung, [eigner = DialogEigner()](int) { CDlgTeamOpt::Befehl(eigner()); });
}
