#include "model/unt.h"

#include "base/wertcodes.h"

bool CUnt::IsWertFix() const { return IsFixedWertCode(WertCodeZeichen(m_szWert), 9); }
void CUnt::CalcWertFaktor() {}
int CUnt::KoppZeileWert(CUnt*, const CElement*, int, int) { return 0; }
int CUnt::WertFuerElement(CUnt*, const CElement*, CWertSummeBasis*, int) { return 0; }
int CUnt::WertZeilenSumme(CUnt*, const CElement*) { return 0; }
int CUnt::WertAnteil(CUnt*, int) { return 0; }
int CUnt::KlassenWerte(CUnt*, CElement*, CWertSummeBasis*) { return 0; }
int CUnt::LehrerWerteFuerFach(CUnt*, const CElement*, CWertSummeBasis*) { return 0; }
