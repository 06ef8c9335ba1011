#include "settings/settingsmodul.h"

#include "settings/zrpruefung.h"

void CSettingsModul::Anmelden(CDienstRegister& /*dienste*/)
{
    ZeitrasterPruefungAnmelden();
}
