#include "model/luxwerte.h"

#include "base/programm.h"

CLuxWerte* GetLuxWerte() { return TheDienste().Get<CLuxWerte>(); }

void SetLuxWerte(CLuxWerte* werte) { TheDienste().Set<CLuxWerte>(werte); }
