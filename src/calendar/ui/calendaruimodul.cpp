#include "calendar/ui/calendaruimodul.h"

#include "calendar/ui/perfindiagview.h"
#include "calendar/ui/perfinoptsettingsps.h"

void CCalendarUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    PerFinDiagAnmelden();
    PerFinEinstellungenAnmelden();
}
