#include "views/ui/viewsuimodul.h"

#include "document/befehlsweg.h"
#include "views/ui/gridbefehle.h"
#include "views/ui/maskdruckdlg.h"
#include "views/ui/tageslistenansicht.h"

namespace {

constexpr int kTagesListen = 30170;

}  // namespace

void CViewsUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    MaskDruckDialogAnmelden();
    GridBefehleRegistrieren(ModulBefehle());
    // The day lists of the substitution planning.
    ModulBefehle().Registrieren(kTagesListen, [](int) { TagesListenDrucken(); });
}
