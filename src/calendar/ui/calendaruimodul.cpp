#include "calendar/ui/calendaruimodul.h"

#include "calendar/calendarbefehle.h"
#include "calendar/ui/fensterferien.h"
#include "calendar/ui/fparahmen.h"
#include "calendar/ui/perfindiagview.h"
#include "calendar/ui/perfinoptsettingsps.h"
#include "calendar/ui/periodendlg.h"
#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"

void CCalendarUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    PerFinDiagAnmelden();
    PerFinEinstellungenAnmelden();
    CBefehlsWeg& befehle = ModulBefehle();
    FpaRahmenAnmelden(befehle);
    FerienFensterAnmelden(befehle);
    befehle.Registrieren(befehl::kPeriodenBefehl, [](int) {
        CPeriodenDlg::OnPerioden(DialogEigner());
        if (IHauptfenster* haupt = Hauptfenster()) haupt->UpdateToolbars();
    });
}
