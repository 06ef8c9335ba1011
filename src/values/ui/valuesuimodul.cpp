#include "values/ui/valuesuimodul.h"

#include "values/ui/wertekatalog.h"

void CValuesUiModul::Anmelden(CDienstRegister& /*dienste*/) { WerteBerichteAnmelden(); }
