#include "interfaces/estat/estatmodul.h"

#include "document/befehle.h"
#include "interfaces/estat/estatbasisstundentafel.h"
#include "interfaces/estat/estatbefehle.h"
#include "interfaces/estat/estatdienste.h"

void CEStatModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, EStatBefehle());
    EStatDiensteAnmelden();
    EStatBasisStundentafelAnmelden();
}
