#include "settings/ui/settingsuimodul.h"

#include "settings/ui/ppstpinfo.h"

void CSettingsUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    StpInfoSeiteAnmelden();
}
