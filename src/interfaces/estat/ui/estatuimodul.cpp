#include "interfaces/estat/ui/estatuimodul.h"

#include "document/befehlsweg.h"
#include "document/ui/hauptfenster.h"
#include "interfaces/estat/estatbefehle.h"
#include "interfaces/estat/ui/bwestatsttuntdlg.h"
#include "interfaces/estat/ui/estatdiagview.h"
#include "interfaces/estat/ui/estatladeanzeige.h"
#include "interfaces/estat/ui/estatseiten.h"
#include "interfaces/estat/ui/estatsttpropdlg.h"
#include "interfaces/estat/ui/estatstudentendlg.h"
#include "input/ui/externeschueler.h"

void CEStatUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    EStatDiagAnmelden();
    EStatLadeAnzeigeAnmelden();
    EStatSttPropAnmelden();
    EStatSttUntAnmelden();
    SetExterneSchuelerZuweisung(AssignEStatStudenten);
    ModulBefehle().Registrieren(befehl::kEStat, [](int) { EStatSheetZeigen(DialogEigner()); });
}
