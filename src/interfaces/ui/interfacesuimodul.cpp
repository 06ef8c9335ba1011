#include "interfaces/ui/interfacesuimodul.h"

#include "document/befehle.h"
#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "interfaces/allgschnittstelle.h"
#include "interfaces/ui/abtexportdlg.h"
#include "interfaces/ui/aktuntseite.h"
#include "interfaces/ui/kursdatenseiten.h"
#include "interfaces/ui/kvfseitendlg.h"
#include "interfaces/ui/vtrimportseite.h"
#include "interfaces/ui/xmlseiten.h"

namespace {

constexpr int kAbtExport = 30057;
constexpr int kAbtImport = 30058;
constexpr int kAbtVerabredungen = 30059;
constexpr int kAbtEinmischen = 30107;
constexpr int kVtrImport = 30096;
constexpr int kAktUntExport = 30117;
constexpr int kAllgemeineSchnittstelle = 30090;
constexpr int kKursdaten = 30156;
constexpr int kXmlImportExport = 30247;

}  // namespace

void CInterfacesUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    CBefehlsWeg& befehle = ModulBefehle();
    befehle.Registrieren(kAbtExport, [](int) { AbtExportBefehl(DialogEigner()); });
    befehle.Registrieren(kAbtImport, [](int) { AbtImportBefehl(DialogEigner()); });
    befehle.Registrieren(kAbtVerabredungen, [](int) { AbtVerabredungenBefehl(); });
    befehle.Registrieren(kAbtEinmischen, [](int) { AbtEinmischenBefehl(DialogEigner()); });
    befehle.Registrieren(kVtrImport, [](int) { VtrImportBefehl(DialogEigner()); });
    befehle.Registrieren(kAktUntExport, [](int) { AktUntExportBefehl(DialogEigner()); });
    befehle.Registrieren(kAllgemeineSchnittstelle, [](int) { AllgemeineSchnittstelle(); });
    befehle.Registrieren(kKursdaten, [](int) { OnImExKursdaten(DialogEigner()); });
    befehle.Registrieren(kXmlImportExport, [](int) { OnXmlImportExport(DialogEigner()); });
    befehle.Registrieren(befehl::kFormate, [](int) { FormateImportExport(DialogEigner()); });
}
