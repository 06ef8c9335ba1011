#include "calendar/ui/calendaruimodul.h"

#include "calendar/ui/fensterferien.h"
#include "calendar/ui/fparahmen.h"
#include "calendar/ui/perfindiagview.h"
#include "calendar/ui/perfinoptsettingsps.h"
#include "document/befehlsweg.h"

void CCalendarUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    PerFinDiagAnmelden();
    PerFinEinstellungenAnmelden();
    CBefehlsWeg& befehle = ModulBefehle();
    FpaRahmenAnmelden(befehle);
    FerienFensterAnmelden(befehle);
}
