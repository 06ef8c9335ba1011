#include "interfaces/other/ui/otheruimodul.h"

#include "interfaces/other/ui/masterlistdlg.h"

void COtherUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    IrlMasterListAnmelden();
}
