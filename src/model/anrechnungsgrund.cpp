#include "model/anrechnungsgrund.h"

CAnrechnungsGrund::CAnrechnungsGrund() { CAnrechnungsGrund::Reset(); }

void CAnrechnungsGrund::Reset() { m_cArt = 'E'; }
