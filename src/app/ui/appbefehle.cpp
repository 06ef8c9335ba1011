#include "app/ui/appbefehle.h"

#include "app/befehle_datei.h"
#include "app/dbbefehle.h"
#include "app/optimierungsbefehl.h"
#include "document/vorlagen.h"
#include "app/ui/difbefehle_ui.h"
#include "app/ui/gridbefehle.h"
#include "app/ui/hilfsbefehle.h"
#include "app/ui/kursoptlauf_befehl.h"
#include "app/ui/mainframe.h"
#include "input/ui/maskenrahmen.h"
#include "optimiser/ui/optplaenerahmen.h"
#include "views/ui/spezialrahmen.h"
#include "timetable/ui/stprahmen.h"
#include "app/ui/teilopt_befehl.h"
#include "app/ui/totaldiagbefehl.h"
#include "app/ui/vtrbefehle.h"
#include "base/happ.h"
#include "document/befehle.h"
#include "document/befehlsweg.h"
#include "document/hdoc.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "optimiser/optimierung.h"

namespace {

constexpr int kPausenaufsicht = 30118;
constexpr int kBereitschaft = 30168;

}  // namespace

CMainFrame* AppHauptrahmen()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->m_pMainFrame : nullptr;
}

void AppBefehleAnmelden(CBefehlsWeg& weg)
{
    const auto eigner = []() -> QWidget* { return AppHauptrahmen(); };
    weg.Registrieren(befehl::kDbModellSchreiben, [](int) { DbModellSchreibenBefehl(); });
    weg.Registrieren(befehl::kExportAltFormat, [](int) {
        if (CHorixDocManager* manager = CHorixDocManager::Get()) AltFormatExportieren(*manager);
    });
    weg.Registrieren(befehl::kAlleFensterSchliessen, [](int) { TheDaten().CloseAllWindows(0); });
    // The user administration of the database has no handler of its own:
    // choosing it does nothing.
    weg.Registrieren(befehl::kAngemeldeteBenutzer, befehl::kBenutzer, [](int) {});
    // The change list: the newest change taken back, or the list shown.
    weg.Registrieren(befehl::kRueckgaengig, [](int) { TheAenderungsListe().Undo(1); });
    weg.Registrieren(befehl::kWiederholen, [](int) { TheAenderungsListe().Redo(1); });
    weg.Registrieren(befehl::kAenderungsListe, [](int) { TheAenderungsListe().ShowDialog(); });
    weg.Registrieren(CMainFrame::kOptimierung, [](int) {
        if (CHDoc* doc = CHDoc::GetAktuell()) OptimierungStarten(*doc);
    });
    weg.Registrieren(CMainFrame::kOptimiertePlaene, [](int) { OptPlaeneOeffnen(); });
    // The stored optimised plans 1 to 10, outside database mode.
    weg.Registrieren(CMainFrame::kGespeicherterPlan, CMainFrame::kGespeicherterPlan + 9, [](int id) {
        const CMainFrame* rahmen = AppHauptrahmen();
        if (rahmen == nullptr || rahmen->BefehlsLage().datenbankModus) return;
        COptimierung& optimierung = TheOptimierung();
        optimierung.m_Ergebnisse.LoadPlan(optimierung, id - CMainFrame::kGespeicherterPlan, -1);
    });
    TotalDiagBefehlAnmelden(weg);
    MaskenBefehleRegistrieren(weg);
    StpBefehleRegistrieren(weg);
    DifBefehleAnmelden(weg, eigner);
    VertretungsBefehleRegistrieren(weg, &AppHauptrahmen);
    GridBefehleRegistrieren(weg, []() -> QMdiArea* {
        const CMainFrame* rahmen = AppHauptrahmen();
        return rahmen != nullptr ? rahmen->MdiArea() : nullptr;
    });
    weg.Registrieren(kPausenaufsicht, [](int) { PausenaufsichtFensterOeffnen(); });
    weg.Registrieren(kBereitschaft, [](int) { BereitschaftFensterOeffnen(); });
    HilfsBefehleRegistrieren(weg, eigner);
    KursOptBefehlRegistrieren(weg, &AppHauptrahmen);
    TeilOptBefehlRegistrieren(weg, &AppHauptrahmen);
}
