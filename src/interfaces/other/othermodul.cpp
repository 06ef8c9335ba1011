#include "interfaces/other/othermodul.h"

#include "document/befehle.h"
#include "interfaces/other/otherbefehle.h"

void COtherModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, OtherBefehle());
}
