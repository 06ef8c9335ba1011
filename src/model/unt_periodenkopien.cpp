// The lesson's copies for the periods of the school year.

#include "model/unt.h"

CUnt* CUnt::GetPeriodenKopie(int) { return this; }
int CUnt::GetDbNr() { return m_nDbNummer; }
int CUnt::CollectTochterKopien(std::vector<CUnt*>&) { return 0; }
int CUnt::LoescheTochterKopien() { return 0; }
int CUnt::CopyToPerioden() { return 0; }
void CUnt::RepariereKopien(int) {}
void CUnt::RepariereElementKopie(CElement*, int) {}
