#include "model/modelmodul.h"

#include "model/modelldienste.h"

void CModelModul::Anmelden(CDienstRegister& /*dienste*/)
{
    ModellDiensteAnmelden();
}
