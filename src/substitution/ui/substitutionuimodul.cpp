#include "substitution/ui/substitutionuimodul.h"

#include "substitution/ui/diagviewimpvtr.h"
#include "substitution/ui/sjkalenderrahmen.h"

void CSubstitutionUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    VtrImportDiagAnmelden();
    SjKalenderRahmenAnmelden();
}
