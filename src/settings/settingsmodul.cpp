#include "settings/settingsmodul.h"

#include "document/befehle.h"
#include "settings/settingsbefehle.h"
#include "settings/zrpruefung.h"

void CSettingsModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, SettingsBefehle());
    ZeitrasterPruefungAnmelden();
}
