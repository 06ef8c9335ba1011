#include "settings/ui/settingsuimodul.h"

#include "settings/ui/ppstpinfo.h"
#include "settings/ui/schuldatenrahmen.h"
#include "settings/ui/zeitrasterrahmen.h"

void CSettingsUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    StpInfoSeiteAnmelden();
    ZeitrasterFensterAnmelden();
    SchuldatenFensterAnmelden();
}
