#include "optimiser/ui/optimiseruimodul.h"

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "optimiser/optimierung.h"
#include "optimiser/optsteuerung.h"
#include "optimiser/ui/gewichtungrahmen.h"
#include "optimiser/ui/optplaenerahmen.h"
#include "optimiser/ui/optsteuerdlg.h"
#include "optimiser/ui/teamoptdlg.h"

namespace {

constexpr int kGewichtung = 30023;
constexpr int kTeamoptimierung = 30185;
constexpr int kGespeicherterPlan = 30268;  // the first of the ten stored optimised plans
constexpr int kOptimiertePlaene = 30287;

}  // namespace

void COptimiserUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    GewichtungFensterAnmelden();
    OptPlaeneFensterAnmelden();
    SetOptSteuerDialog([] { return COptSteuerDlg::Zeigen(DialogEigner()); });
    CBefehlsWeg& befehle = ModulBefehle();
    befehle.Registrieren(kTeamoptimierung, [](int) { CDlgTeamOpt::Befehl(DialogEigner()); });
    befehle.Registrieren(kGewichtung, [](int) { GewichtungOeffnen(); });
    befehle.Registrieren(kOptimiertePlaene, [](int) { OptPlaeneOeffnen(); });
    // The stored optimised plans 1 to 10, outside database mode.
    befehle.Registrieren(kGespeicherterPlan, kGespeicherterPlan + 9, [](int id) {
        const IHauptfenster* haupt = Hauptfenster();
        if (haupt == nullptr || haupt->BefehlsLage().datenbankModus) return;
        COptimierung& optimierung = TheOptimierung();
        optimierung.m_Ergebnisse.LoadPlan(optimierung, id - kGespeicherterPlan, -1);
    });
}
