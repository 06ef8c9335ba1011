#include "input/ui/inputuimodul.h"

#include "document/befehlsweg.h"
#include "input/inputbefehle.h"
#include "input/ui/aliasrahmen.h"
#include "input/ui/einheitenrahmen.h"
#include "input/ui/fachengpassdlg.h"
#include "input/ui/maskenrahmen.h"
#include "input/ui/maskenrahmen.h"
#include "input/ui/stammdatrahmen.h"
#include "input/ui/ufolgrahmen.h"
#include "input/ui/umatrixrahmen.h"
#include "input/ui/unteingaberahmen.h"
#include "input/ui/werteinperiodenrahmen.h"
#include "input/ui/zeitwunschminutrahmen.h"

namespace {


}  // namespace

void CInputUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    ZeitwunschMinutFensterAnmelden();
    MaskenRahmenAnmelden();
    CBefehlsWeg& befehle = ModulBefehle();
    StammdatFensterAnmelden(befehle);
    AliasFensterAnmelden(befehle);
    UnteingabeFensterAnmelden(befehle);
    EinheitenFensterAnmelden(befehle);
    UFolgFensterAnmelden(befehle);
    UMatrixFensterAnmelden(befehle);
    WerteInPeriodenFensterAnmelden(befehle);
    MaskenBefehleRegistrieren(befehle);
    befehle.Registrieren(befehl::kFachEngpaesse, [](int) { CFachEngpassDlg::Befehl(); });
}
