#include "interfaces/dateifehler.h"

#include "base/meldung.h"
#include "interfaces/imexdatei.h"

void DateiFehlerZeigen(const CImExFile& datei) { ShowMeldung(0, datei.GetFehlerText(), 0, datei.GetPfad().string()); }
