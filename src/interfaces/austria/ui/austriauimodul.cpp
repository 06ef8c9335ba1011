#include "interfaces/austria/ui/austriauimodul.h"

#include <utility>

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "interfaces/austria/austriabefehle.h"
#include "interfaces/austria/ui/atimexseiten.h"
#include "interfaces/austria/ui/atmdlrahmen.h"
#include "interfaces/austria/ui/schuestaseiten.h"
#include "interfaces/austria/ui/upisrapseiten.h"

void CAustriaUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    using Zeigen = void (*)(QWidget*);
    CBefehlsWeg& befehle = ModulBefehle();
    ATMDLAnmelden(befehle);
    for (const auto& [befehl, zeigen] : {std::pair<int, Zeigen>{befehl::kSchueSta, &SchueStaSheetZeigen},
                                         std::pair<int, Zeigen>{befehl::kPdak, &PdakSheetZeigen},
                                         std::pair<int, Zeigen>{befehl::kJanos, &JanosSheetZeigen},
                                         std::pair<int, Zeigen>{befehl::kZeus, &ZeusSheetZeigen},
                                         std::pair<int, Zeigen>{befehl::kUpisRap, &UpisRapSheetZeigen},
                                         std::pair<int, Zeigen>{befehl::kFremdlehrerMdl, &FremdlehrerMdlSheetZeigen}}) {
        befehle.Registrieren(befehl, [zeigen = zeigen](int) { zeigen(DialogEigner()); });
    }
}
