// The period groups of classes, teachers and rooms.

#include "model/periodenverw.h"

CElPerioden* CPeriodenVerw::ErzeugeGruppe(CStpEl&, CElPeriodenGruppen&) { return nullptr; }
void CPeriodenVerw::ErzeugeGruppen(CElPeriodenGruppen&, CElListe&) {}
void CPeriodenVerw::GruppenAnlegen() {}
void CPeriodenVerw::GruppenAufloesen() {}
void CPeriodenVerw::PeriodenTauschen(int, int) {}
void CPeriodenVerw::PeriodeNeuLoeschen(int, int) {}
void CPeriodenVerw::WahlenVerdoppeln() {}
void CPeriodenVerw::ResetZustand() {}
