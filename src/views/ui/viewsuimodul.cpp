#include "views/ui/viewsuimodul.h"

#include "document/befehlsweg.h"
#include "views/ui/kalenderrahmen.h"
#include "views/ui/maskdruckdlg.h"
#include "views/ui/spezialrahmen.h"

void CViewsUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    MaskDruckDialogAnmelden();
    SpezialRahmenAnmelden();
    KalenderFensterAnmelden(ModulBefehle());
}
