#include "views/viewsmodul.h"

#include "document/befehle.h"
#include "views/ansichtenverw.h"
#include "views/viewsbefehle.h"

void CViewsModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, ViewsBefehle());
    AnsichtenVerwAnmelden();
}
