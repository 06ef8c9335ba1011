#include "interfaces/germany/ui/germanyuimodul.h"

#include "document/befehlsweg.h"
#include "interfaces/germany/ui/brandenburgdiagview.h"
#include "interfaces/germany/ui/germanyseiten.h"

void CGermanyUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    BrandenburgDiagAnmelden();
    GermanyBefehleRegistrieren(ModulBefehle());
}
