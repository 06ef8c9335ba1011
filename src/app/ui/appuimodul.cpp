#include "app/ui/appuimodul.h"

#include "document/befehlsweg.h"
#include "app/ui/appbefehle.h"
#include "app/ui/diverseeinst.h"
#include "app/ui/einstellungsleiste.h"
#include "app/ui/fenstergruppendlg.h"
#include "app/ui/listenauswahl.h"
#include "app/ui/lokalerlauf.h"
#include "app/ui/perfinbefehle.h"

void CAppUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    EinstellungsLeisteAnmelden();
    FensterGruppenFensterAnmelden();
    ListenAuswahlAnmelden();
    DiverseSeitenAnmelden();
    PerFinRahmenAnmelden();
    LokalenLaufAnmelden();
    // The windows' openers and commands, in the order the main frame's walk
    // had them (a later one of the same command wins).
    CBefehlsWeg& befehle = ModulBefehle();
    PerFinBefehleAnmelden(befehle);
    // The commands the main frame ran from its own walk before.
    AppBefehleAnmelden(befehle);
}

