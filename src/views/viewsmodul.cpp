#include "views/viewsmodul.h"

#include "views/ansichtenverw.h"

void CViewsModul::Anmelden(CDienstRegister& /*dienste*/)
{
    AnsichtenVerwAnmelden();
}
