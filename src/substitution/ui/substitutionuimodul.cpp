#include "substitution/ui/substitutionuimodul.h"

#include "substitution/ui/diagviewimpvtr.h"

void CSubstitutionUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    VtrImportDiagAnmelden();
}
