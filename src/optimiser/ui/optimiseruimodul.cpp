#include "optimiser/ui/optimiseruimodul.h"

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "optimiser/optimierung.h"
#include "optimiser/optimiserbefehle.h"
#include "optimiser/optsteuerung.h"
#include "optimiser/ui/gewichtungrahmen.h"
#include "optimiser/ui/optplaenerahmen.h"
#include "optimiser/ui/optsteuerdlg.h"
#include "optimiser/ui/teamoptdlg.h"

void COptimiserUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    GewichtungFensterAnmelden();
    OptPlaeneFensterAnmelden();
    SetOptSteuerDialog([] { return COptSteuerDlg::Zeigen(DialogEigner()); });
    CBefehlsWeg& befehle = ModulBefehle();
    befehle.Registrieren(befehl::kTeamoptimierung, [](int) { CDlgTeamOpt::Befehl(DialogEigner()); });
    befehle.Registrieren(befehl::kGewichtung, [](int) { GewichtungOeffnen(); });
    befehle.Registrieren(befehl::kOptimiertePlaene, [](int) { OptPlaeneOeffnen(); });
    // The stored optimised plans 1 to 10, outside database mode.
    befehle.Registrieren(befehl::kGespeicherterPlan, befehl::kGespeicherterPlan + 9, [](int id) {
        const IHauptfenster* haupt = Hauptfenster();
        if (haupt == nullptr || haupt->BefehlsLage().datenbankModus) return;
        COptimierung& optimierung = TheOptimierung();
        optimierung.m_Ergebnisse.LoadPlan(optimierung, id - befehl::kGespeicherterPlan, -1);
    });
}
