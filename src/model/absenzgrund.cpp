#include "model/absenzgrund.h"

#include <string_view>

CAbsenzGrund::CAbsenzGrund() { CAbsenzGrund::Reset(); }

void CAbsenzGrund::Reset()
{
    m_cArt = 'W';
    m_nGrundFlags = 0;
}

bool CAbsenzGrund::IstKrankGrund(const CAbsenzGrund* grund)
{
    if (grund == nullptr) return false;
    for (const std::string_view name : {"001", "013", "028", "029"}) {
        if (grund->m_strName == name) return true;
    }
    return false;
}
