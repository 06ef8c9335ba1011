#include "model/untupis.h"

#include <memory>
#include <string>

#include "model/unt.h"
#include "model/untupisfeld.h"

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

void SetUpisFeld(CUnt& unt, int feldId, char zeichen, std::string_view text)
{
    if (unt.m_pUpis == nullptr) unt.m_pUpis = std::make_unique<CUntUpis>();
    CUntUpis& upis = *unt.m_pUpis;
    switch (feldId) {
    case 12393: CUntUpis::SetCode(upis.m_cK, zeichen); break;
    case 12395: CUntUpis::SetCode(upis.m_cT, zeichen); break;
    case 12397: CUntUpis::SetCode(upis.m_cF, zeichen); break;
    case 12399: CUntUpis::SetCode(upis.m_cP, zeichen); break;
    case 12401: CUntUpis::SetCode(upis.m_cA, zeichen); break;
    case 12589: upis.m_strErlass = std::string(text); break;
    default: break;
    }
}

std::string_view GetUpisFeld(const CUnt& unt, int feldId, char& zeichen)
{
    zeichen = ' ';
    const CUntUpis* upis = unt.m_pUpis.get();
    if (upis == nullptr) return {};
    switch (feldId) {
    case 12393: zeichen = upis->m_cK; break;
    case 12395: zeichen = upis->m_cT; break;
    case 12397: zeichen = upis->m_cF; break;
    case 12399: zeichen = upis->m_cP; break;
    case 12401: zeichen = upis->m_cA; break;
    case 12589: return upis->m_strErlass;
    default: break;
    }
    return {};
}
