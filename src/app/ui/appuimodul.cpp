#include "app/ui/appuimodul.h"

#include "app/ui/childframe.h"
#include "app/ui/diagnoserahmen.h"
#include "app/ui/diagrahmen.h"
#include "app/ui/diverseeinst.h"
#include "app/ui/einstellungsleiste.h"
#include "app/ui/einstrahmen.h"
#include "app/ui/fenstergruppendlg.h"
#include "app/ui/gewichtungrahmen.h"
#include "app/ui/klausurkonflikt_rahmen.h"
#include "app/ui/listenauswahl.h"
#include "app/ui/maskenrahmen.h"
#include "app/ui/meldrahmen.h"
#include "app/ui/optplaenerahmen.h"
#include "app/ui/perfinbefehle.h"
#include "app/ui/schuldatenrahmen.h"
#include "app/ui/sjkalenderrahmen.h"
#include "app/ui/spezialrahmen.h"
#include "app/ui/stpeinstrahmen.h"
#include "app/ui/stprahmen.h"
#include "app/ui/teilopt_rahmen.h"
#include "app/ui/zeitrasterrahmen.h"
#include "app/ui/zeitwunschminutrahmen.h"

void CAppUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    EinstellungsLeisteAnmelden();
    FensterGruppenFensterAnmelden();
    GewichtungFensterAnmelden();
    ZeitrasterFensterAnmelden();
    SchuldatenFensterAnmelden();
    DiagnoseFensterAnmelden();
    ListenAuswahlAnmelden();
    OptPlaeneFensterAnmelden();
    DiagFensterAnmelden();
    KlausurKonflikteAnmelden();
    MeldFensterAnmelden();
    SjKalenderRahmenAnmelden();
    SpezialRahmenAnmelden();
    ChildFrameAnmelden();
    MaskenRahmenAnmelden();
    StpRahmenAnmelden();
    EinstRahmenAnmelden();
    DiverseSeitenAnmelden();
    StpEinstFensterAnmelden();
    ZeitwunschMinutFensterAnmelden();
    TeilOptRahmenAnmelden();
    PerFinRahmenAnmelden();
}
