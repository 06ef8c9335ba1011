#include "interfaces/austria/ui/austriauimodul.h"

#include <utility>

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "interfaces/austria/ui/atimexseiten.h"
#include "interfaces/austria/ui/atmdlrahmen.h"
#include "interfaces/austria/ui/schuestaseiten.h"
#include "interfaces/austria/ui/upisrapseiten.h"

void CAustriaUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    using Zeigen = void (*)(QWidget*);
    CBefehlsWeg& befehle = ModulBefehle();
    ATMDLAnmelden(befehle);
    for (const auto& [befehl, zeigen] : {std::pair<int, Zeigen>{30110, &SchueStaSheetZeigen},
                                         std::pair<int, Zeigen>{30122, &PdakSheetZeigen},
                                         std::pair<int, Zeigen>{30182, &JanosSheetZeigen},
                                         std::pair<int, Zeigen>{30250, &ZeusSheetZeigen},
                                         std::pair<int, Zeigen>{30123, &UpisRapSheetZeigen},
                                         std::pair<int, Zeigen>{30126, &FremdlehrerMdlSheetZeigen}}) {
        befehle.Registrieren(befehl, [zeigen = zeigen](int) { zeigen(DialogEigner()); });
    }
}
