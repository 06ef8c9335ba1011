#include "app/ui/appbefehle.h"

#include "app/befehle_datei.h"
#include "app/dbbefehle.h"
#include "app/optimierungsbefehl.h"
#include "document/vorlagen.h"
#include "app/ui/difbefehle_ui.h"
#include "app/ui/hilfsbefehle.h"
#include "app/ui/mainframe.h"
#include "document/befehle.h"
#include "document/befehlsweg.h"
#include "document/hdoc.h"
#include "document/ui/hauptfenster.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"

void AppBefehleAnmelden(CBefehlsWeg& weg)
{
    const auto eigner = []() -> QWidget* { return DialogEigner(); };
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
    DifBefehleAnmelden(weg, eigner);
    HilfsBefehleRegistrieren(weg, eigner);
}
