#include "interfaces/germany/germanymodul.h"

#include "interfaces/germany/kvusonderexporte.h"

void CGermanyModul::Anmelden(CDienstRegister& /*dienste*/)
{
    KvuSonderExporteAnmelden();
}
