#include "substitution/ui/substitutionuimodul.h"

#include "document/befehlsweg.h"
#include "substitution/ui/diagviewimpvtr.h"
#include "substitution/ui/sjkalenderrahmen.h"
#include "substitution/ui/vtrbefehle.h"

void CSubstitutionUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    VtrImportDiagAnmelden();
    SjKalenderRahmenAnmelden();
    VertretungsBefehleRegistrieren(ModulBefehle());
}
