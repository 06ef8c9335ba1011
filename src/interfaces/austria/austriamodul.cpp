#include "interfaces/austria/austriamodul.h"

#include "document/befehle.h"
#include "interfaces/austria/austriabefehle.h"

void CAustriaModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, AustriaBefehle());
}
