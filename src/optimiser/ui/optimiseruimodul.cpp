#include "optimiser/ui/optimiseruimodul.h"

#include "optimiser/ui/gewichtungrahmen.h"
#include "optimiser/ui/optplaenerahmen.h"

void COptimiserUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    GewichtungFensterAnmelden();
    OptPlaeneFensterAnmelden();
}
