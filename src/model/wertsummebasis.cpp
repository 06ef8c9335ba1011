#include "model/wertsummebasis.h"

void CWertSummeBasis::Leeren() { *this = CWertSummeBasis(); }
int CWertSummeBasis::AddWert(int wert, std::string_view, const CZeitbereich*) { return wert; }
int CWertSummeBasis::AddJahresWert(int, std::string_view, const CZeitbereich*) { return 0; }
