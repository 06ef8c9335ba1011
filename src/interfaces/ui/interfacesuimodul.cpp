#include "interfaces/ui/interfacesuimodul.h"

#include "document/befehlsweg.h"
#include "interfaces/allgschnittstelle.h"
#include "interfaces/ui/abtexportdlg.h"
#include "interfaces/ui/aktuntseite.h"
#include "interfaces/ui/vtrimportseite.h"

namespace {

constexpr int kAbtExport = 30057;
constexpr int kAbtImport = 30058;
constexpr int kAbtVerabredungen = 30059;
constexpr int kAbtEinmischen = 30107;
constexpr int kVtrImport = 30096;
constexpr int kAktUntExport = 30117;
constexpr int kAllgemeineSchnittstelle = 30090;

}  // namespace

void CInterfacesUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    CBefehlsWeg& befehle = ModulBefehle();
    befehle.Registrieren(kAbtExport, [eigner = DialogEigner()](int) { AbtExportBefehl(eigner()); });
    befehle.Registrieren(kAbtImport, [eigner = DialogEigner()](int) { AbtImportBefehl(eigner()); });
    befehle.Registrieren(kAbtVerabredungen, [](int) { AbtVerabredungenBefehl(); });
    befehle.Registrieren(kAbtEinmischen, [eigner = DialogEigner()](int) { AbtEinmischenBefehl(eigner()); });
    befehle.Registrieren(kVtrImport, [eigner = DialogEigner()](int) { VtrImportBefehl(eigner()); });
    befehle.Registrieren(kAktUntExport, [eigner = DialogEigner()](int) { AktUntExportBefehl(eigner()); });
    befehle.Registrieren(kAllgemeineSchnittstelle, [](int) { AllgemeineSchnittstelle(); });
}
