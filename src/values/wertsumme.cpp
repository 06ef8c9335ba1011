#include "values/wertsumme.h"

void CWertSumme::Rechnen(CElement*) {}
void CWertSumme::RechnenFa(CFa*) {}
void CWertSumme::RechnenLeKopplung(CLe*) {}
int CWertSumme::SummeLehrer(int) { return 0; }
int ZaehleRaeume() { return 0; }
int ZaehleLehrer() { return 0; }
