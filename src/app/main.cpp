// horix: runs a batch action without a display, or starts the interface.

#include <iostream>
#include <string>
#include <vector>

#include "app/anwendung.h"
#include "app/anzeige.h"
#include "app/kommandozeile.h"
#include "app/startablauf.h"
#include "app/tasten.h"
#include "base/happ.h"

#ifdef HORIX_WITH_UI
#include "app/ui/guistart.h"
#endif

int main(int argc, char** argv)
{
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    CKommandozeile kommandozeile = ParseKommandozeile(argumente);
    if (kommandozeile.hilfe) {
        std::cout << KommandozeilenHilfe();
        return 0;
    }
    if (!kommandozeile.fehler.empty()) {
        for (const std::string& fehler : kommandozeile.fehler) std::cerr << "horix: " << fehler << "\n";
        std::cerr << "horix: die Optionen nennt horix --help\n";
        return kKommandozeilenFehler;
    }
    const bool batch = kommandozeile.optionen.m_nAktion != CStartOptionen::keine;
#ifdef HORIX_WITH_UI
    if (!batch && !AnzeigeVorhanden()) {
        std::cerr << AnzeigeFehltText();
        return 1;
    }
#else
    // Without an interface there is never a display to open the window on.
    if (!batch) {
        std::cerr << "horix: keine Anzeige für das Programmfenster: dieses Programm ist ohne Oberfläche gebaut; eine Batch-Option wählen\n";
        return 1;
    }
#endif

    // Holding D at start means fresh settings.
    const CGehalteneTasten tasten = GehalteneTastenBeimStart();
    CPlattformAngaben plattform = CPlattformAngaben::Aktuell();
    if (tasten.d) plattform.frischeEinstellungen = true;
    CHApp app(std::move(plattform));

    CAnwendung anwendung(app, std::move(kommandozeile), tasten);
    if (batch) return BatchStarten(anwendung, std::cerr);
#ifdef HORIX_WITH_UI
    return RunGui(argc, argv, anwendung);
#else
    return 1;
#endif
}
