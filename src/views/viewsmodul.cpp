#include "views/viewsmodul.h"

#include "document/befehle.h"
#include "document/fensterleisten.h"
#include "views/ansichtenverw.h"
#include "views/viewsbefehle.h"
#include "views/viewsleisten.h"

void CViewsModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, ViewsBefehle());
    FensterLeistenAnmelden(dienste, ViewsLeisten());
    AnsichtenVerwAnmelden();
}
