// The lesson's validity range.

#include "base/zeitbereich.h"
#include "model/unt.h"

void CUnt::FillZeitbereich(CZeitbereich&) {}
void CUnt::BuildZeitbereich() {}
void CUnt::UpdateZeitbereich() {}
bool CUnt::IsValidIn(const CZeitbereich*, CTageBits&) const { return false; }
int CUnt::GetSpaetesterBeginn(int) const { return 0; }
int CUnt::GetFruehestesEnde(int) const { return 0; }
void CUnt::GetDatumsBereich(CDatum&, CDatum&, int) const {}
int CUnt::SkaliereAufBereich(int wert) const { return wert * 100; }
