#include "interfaces/germany/germanymodul.h"

#include "document/befehle.h"
#include "interfaces/germany/germanybefehle.h"
#include "interfaces/germany/kvusonderexporte.h"

void CGermanyModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, GermanyBefehle());
    KvuSonderExporteAnmelden();
}
