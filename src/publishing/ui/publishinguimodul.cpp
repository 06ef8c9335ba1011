#include "publishing/ui/publishinguimodul.h"

#include "document/befehle.h"
#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "publishing/publishingbefehle.h"
#include "publishing/ui/infoeinst_seiten.h"
#include "publishing/ui/infomail_dlg.h"
#include "publishing/ui/webexport_seite.h"

namespace {


}  // namespace

void CPublishingUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    WebFortschrittAnmelden();
    // The settings sheet of the Info module.
    ModulBefehle().Registrieren(befehl::kInfoModul, [](int) { InfoSheetOeffnen(DialogEigner()); });
    // The Info mail over the main window; without one it does nothing.
    ModulBefehle().Registrieren(befehl::kMailen, [](int) {
        if (QWidget* eigner = DialogEigner()) InfoMailBefehl(eigner);
    });
}
