#include "interfaces/interfacesmodul.h"

#include "interfaces/formatsuche.h"

void CInterfacesModul::Anmelden(CDienstRegister& /*dienste*/)
{
    FensterGruppenSucheAnmelden();
}
