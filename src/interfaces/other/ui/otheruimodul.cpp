#include "interfaces/other/ui/otheruimodul.h"

#include "document/befehlsweg.h"
#include "interfaces/other/schooltalk.h"
#include "interfaces/other/ui/masterlistdlg.h"
#include "interfaces/other/ui/otherseiten.h"

void COtherUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    IrlMasterListAnmelden();
    SchoolTalkAnmelden();
    OtherBefehleRegistrieren(ModulBefehle());
}
