#include "interfaces/estat/ui/estatuimodul.h"

#include "interfaces/estat/ui/bwestatsttuntdlg.h"
#include "interfaces/estat/ui/estatdiagview.h"
#include "interfaces/estat/ui/estatladeanzeige.h"
#include "interfaces/estat/ui/estatsttpropdlg.h"

void CEStatUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    EStatDiagAnmelden();
    EStatLadeAnzeigeAnmelden();
    EStatSttPropAnmelden();
    EStatSttUntAnmelden();
}
