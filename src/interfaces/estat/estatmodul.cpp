#include "interfaces/estat/estatmodul.h"

#include "interfaces/estat/estatbasisstundentafel.h"
#include "interfaces/estat/estatdienste.h"

void CEStatModul::Anmelden(CDienstRegister& /*dienste*/)
{
    EStatDiensteAnmelden();
    EStatBasisStundentafelAnmelden();
}
