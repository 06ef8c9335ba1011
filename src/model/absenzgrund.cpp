#include "model/absenzgrund.h"

CAbsenzGrund::CAbsenzGrund() { CAbsenzGrund::Reset(); }

void CAbsenzGrund::Reset()
{
    m_cArt = 'W';
    m_nGrundFlags = 0;
}
