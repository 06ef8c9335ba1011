#include "interfaces/ui/interfacesuimodul.h"

#include "document/befehle.h"
#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "interfaces/allgschnittstelle.h"
#include "interfaces/interfacesbefehle.h"
#include "interfaces/ui/abtexportdlg.h"
#include "interfaces/ui/aktuntseite.h"
#include "interfaces/ui/kursdatenseiten.h"
#include "interfaces/ui/kvfseitendlg.h"
#include "interfaces/ui/vtrimportseite.h"
#include "interfaces/ui/xmlseiten.h"

namespace {


}  // namespace

void CInterfacesUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    CBefehlsWeg& befehle = ModulBefehle();
    befehle.Registrieren(befehl::kAbtExport, [](int) { AbtExportBefehl(DialogEigner()); });
    befehle.Registrieren(befehl::kAbtImport, [](int) { AbtImportBefehl(DialogEigner()); });
    befehle.Registrieren(befehl::kAbtVerabredungen, [](int) { AbtVerabredungenBefehl(); });
    befehle.Registrieren(befehl::kAbtEinmischen, [](int) { AbtEinmischenBefehl(DialogEigner()); });
    befehle.Registrieren(befehl::kVtrImport, [](int) { VtrImportBefehl(DialogEigner()); });
    befehle.Registrieren(befehl::kAktUntExport, [](int) { AktUntExportBefehl(DialogEigner()); });
    befehle.Registrieren(befehl::kAllgemeineSchnittstelle, [](int) { AllgemeineSchnittstelle(); });
    befehle.Registrieren(befehl::kKursdaten, [](int) { OnImExKursdaten(DialogEigner()); });
    befehle.Registrieren(befehl::kXmlImportExport, [](int) { OnXmlImportExport(DialogEigner()); });
    befehle.Registrieren(befehl::kFormate, [](int) { FormateImportExport(DialogEigner()); });
}
