#include "views/ui/viewsuimodul.h"

#include "views/ui/maskdruckdlg.h"

void CViewsUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    MaskDruckDialogAnmelden();
}
