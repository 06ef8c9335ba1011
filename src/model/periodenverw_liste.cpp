// Taking an edited period list over into the model.

#include "model/periodenverw.h"

void CPeriodenVerw::CheckPerioden(int) {}
void CPeriodenVerw::BearbeitePeriode(int, int) {}
void CPeriodenVerw::SortPerioden() {}
void CPeriodenVerw::LoescheMarkierte() {}
void CPeriodenVerw::Abschliessen() {}
void CPeriodenVerw::Uebernehmen(int) {}
