#include "views/ui/viewsuimodul.h"

#include "document/befehlsweg.h"
#include "views/ui/gridbefehle.h"
#include "views/ui/maskdruckdlg.h"

void CViewsUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    MaskDruckDialogAnmelden();
    GridBefehleRegistrieren(ModulBefehle());
}
