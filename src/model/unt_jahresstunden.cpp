// The lesson's yearly periods.

#include "model/unt.h"

void CUnt::CollectStunden(const CZeitbereich*, std::vector<CUntStd*>&) {}
void CUnt::CountJahresStunden(const CRaum*, int&, int&) {}
int CUnt::GetJahresStunden(const CRaum*, int&, int&) { return 0; }
void CUnt::AddJahresStunden(const CZeitbereich&) {}
