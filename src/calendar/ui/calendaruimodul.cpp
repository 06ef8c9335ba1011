#include "calendar/ui/calendaruimodul.h"

#include "calendar/ui/fensterferien.h"
#include "calendar/ui/fparahmen.h"
#include "calendar/ui/perfindiagview.h"
#include "calendar/ui/perfinoptsettingsps.h"
#include "calendar/ui/periodendlg.h"
#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"

namespace {

constexpr int kPerioden = 30072;  // Periodenstundenplan/Perioden

}  // namespace

void CCalendarUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    PerFinDiagAnmelden();
    PerFinEinstellungenAnmelden();
    CBefehlsWeg& befehle = ModulBefehle();
    FpaRahmenAnmelden(befehle);
    FerienFensterAnmelden(befehle);
    befehle.Registrieren(kPerioden, [](int) {
        CPeriodenDlg::OnPerioden(DialogEigner());
        if (IHauptfenster* haupt = Hauptfenster()) haupt->UpdateToolbars();
    });
}
