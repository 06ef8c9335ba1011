// The validity ranges and yearly periods of the whole lesson list.

#include "model/untliste.h"

void CUntListe::UpdateDates() {}
void CUntListe::RebuildZeitbereiche() {}
void CUntListe::CalcJahresStunden(int, int) {}
