// The period manager's period list and active period.

#include "model/periodenverw.h"

int CPeriodenVerw::IndexOf(const CPeriode*) { return -1; }
CPeriode* CPeriodenVerw::GetPeriode(int) const { return nullptr; }
std::string CPeriodenVerw::GetPeriodenName(int, int) const { return {}; }
CElPeriodenGruppen* CPeriodenVerw::GetGruppen(char) { return nullptr; }
CPeriode* CPeriodenVerw::NotifyAenderung(int) { return nullptr; }
int CPeriodenVerw::Wechseln(CPeriode*, CPeriode*, int) { return 0; }
void CPeriodenVerw::SetAktivePeriode(int) {}
void CPeriodenVerw::UpdateTage(int) {}
void CPeriodenVerw::DatenAnpassen() {}
void CPeriodenVerw::DeleteAll() {}
void CPeriodenVerw::ZahlAktualisieren() {}
