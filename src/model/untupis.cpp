#include "model/untupis.h"

void CUntUpis::CopyFrom(const CUntUpis& source)
{
    Destroy();
    *this = source;
}

bool CUntUpis::IsEqual(const CUntUpis& other) const
{
    return m_nReserve1 == other.m_nReserve1 && m_cA == other.m_cA && m_cF == other.m_cF && m_cK == other.m_cK &&
           m_cP == other.m_cP && m_cT == other.m_cT && m_aReserve2 == other.m_aReserve2 &&
           m_strErlass == other.m_strErlass;
}

bool IsEqualUpis(const CUntUpis* a, const CUntUpis* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    return a->IsEqual(*b);
}
