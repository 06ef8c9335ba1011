#include "interfaces/austria/ui/austriauimodul.h"

#include "document/befehlsweg.h"
#include "interfaces/austria/ui/atmdlrahmen.h"

void CAustriaUiModul::Anmelden(CDienstRegister& /*dienste*/) { ATMDLAnmelden(ModulBefehle()); }
