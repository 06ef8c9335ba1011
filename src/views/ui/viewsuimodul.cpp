#include "views/ui/viewsuimodul.h"

#include "document/befehlsweg.h"
#include "views/ui/gridbefehle.h"
#include "views/ui/kalenderrahmen.h"
#include "views/ui/maskdruckdlg.h"
#include "views/ui/spezialrahmen.h"
#include "views/ui/tageslistenansicht.h"
#include "views/viewsbefehle.h"

namespace {


}  // namespace

void CViewsUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    MaskDruckDialogAnmelden();
    SpezialRahmenAnmelden();
    KalenderFensterAnmelden(ModulBefehle());
    GridBefehleRegistrieren(ModulBefehle());
    // The day lists of the substitution planning.
    ModulBefehle().Registrieren(befehl::kTagesListen, [](int) { TagesListenDrucken(); });
    // The break supervisions and the stand-bys.
    ModulBefehle().Registrieren(befehl::kPausenaufsicht, [](int) { PausenaufsichtFensterOeffnen(); });
    ModulBefehle().Registrieren(befehl::kBereitschaft, [](int) { BereitschaftFensterOeffnen(); });
    // The proposals from the menu: those of the substitutions window's
    // current substitution, as its toolbar button opens them.
    // Without that window the item is grey.
    ModulBefehle().Registrieren(
        befehl::kVorschlagMenue,
        [](int id) {
            if (CSpezialRahmen* vertretungen = CSpezialRahmen::Offen("CChildFrameVtr")) vertretungen->BefehlAusfuehren(id);
        },
        [] { return CSpezialRahmen::Offen("CChildFrameVtr") != nullptr; });
}
