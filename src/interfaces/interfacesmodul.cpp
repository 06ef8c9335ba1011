#include "interfaces/interfacesmodul.h"

#include "document/befehle.h"
#include "interfaces/formatsuche.h"
#include "interfaces/interfacesbefehle.h"

void CInterfacesModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, InterfacesBefehle());
    FensterGruppenSucheAnmelden();
}
