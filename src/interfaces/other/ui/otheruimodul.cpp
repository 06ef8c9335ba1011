#include "interfaces/other/ui/otheruimodul.h"

#include "document/befehlsweg.h"
#include "interfaces/other/ui/masterlistdlg.h"
#include "interfaces/other/ui/otherbefehle.h"

void COtherUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    IrlMasterListAnmelden();
    OtherBefehleRegistrieren(ModulBefehle());
}
