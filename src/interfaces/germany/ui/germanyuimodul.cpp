#include "interfaces/germany/ui/germanyuimodul.h"

#include "interfaces/germany/ui/brandenburgdiagview.h"

void CGermanyUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    BrandenburgDiagAnmelden();
}
