// horix: runs a batch action without a display, or starts the interface.

#include <iostream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "app/kommandozeile.h"
#include "base/happ.h"
#include "base/texttabelle.h"
#include "calendar/periodendatei.h"
#include "document/linguatabelle.h"
#include "model/automeldungen.h"
#include "model/modelldienste.h"
#include "planning/meldungen.h"

#ifdef HORIX_WITH_UI
#include "app/ui/guistart.h"
#endif

int main(int argc, char** argv)
{
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    const CKommandozeile kommandozeile = ParseKommandozeile(argumente);
    if (kommandozeile.hilfe) {
        std::cout << KommandozeilenHilfe();
        return 0;
    }
    if (!kommandozeile.fehler.empty()) {
        for (const std::string& arg : kommandozeile.fehler) std::cerr << "horix: cannot read the argument '" << arg << "'\n";
        std::cerr << "Try 'horix --help'.\n";
        return 2;
    }

    CHApp app;
    app.SetupSettingsStores(kommandozeile.ini);
    CLinguaTabelle texte;
    SetTextTabelle(&texte);
    ModellDiensteAnmelden();
    PeriodenDateiAnmelden();
    // What the model finds while reading and recalculating goes to the
    // planning's message collection.
    SetAutoMeldungen(&TheMeldungen());

    // Batch actions and the comparison start silently; the comparison
    // clears the flag again once start-up is over.
    if (kommandozeile.optionen.IstBatchOderVergleich()) app.m_bBatch = 1;
    if (kommandozeile.optionen.m_nAktion != CStartOptionen::keine) {
        return RunBatch(kommandozeile, std::cerr);
    }
#ifdef HORIX_WITH_UI
    return RunGui(argc, argv, app, kommandozeile);
#else
    std::cerr << "horix: this build has no interface; use a batch option\n";
    return 2;
#endif
}
