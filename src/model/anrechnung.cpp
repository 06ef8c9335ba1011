#include "model/anrechnung.h"

CAnrechnung::CAnrechnung() { CAnrechnung::Reset(); }

void CAnrechnung::Reset() { m_cArt = 'C'; }
