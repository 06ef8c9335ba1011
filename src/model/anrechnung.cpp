#include "model/anrechnung.h"

CAnrechnung::CAnrechnung() { CAnrechnung::Reset(); }

void CAnrechnung::Reset()
{
    m_cArt = 'C';
    m_pLe = nullptr;
    m_nWert = 0;
    m_nGrenze = 0;
}
