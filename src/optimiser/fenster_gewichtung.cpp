#include "optimiser/fenster_gewichtung.h"

#include "document/fensterliste.h"

void GewichtungDeskriptorEinsetzen() { EigenesFensterEinsetzen<CGewichtungFenster>("Gw"); }

CGewichtungFenster* GetGewichtungFenster() { return FindEigenesFenster<CGewichtungFenster>("Gw"); }

CGewichtungFenster& TheGewichtungFenster() { return dynamic_cast<CGewichtungFenster&>(*FindStatischesFenster(FensterTyp("Gw"))); }
