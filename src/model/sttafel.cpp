#include "model/sttafel.h"

CStTafel::CStTafel() { ResetStTafel(); }

void CStTafel::Reset() { ResetStTafel(); }

void CStTafel::ResetStTafel()
{
    m_cArt = 'S';
    m_nWert1 = 0;
    m_nWert2 = 0;
    m_aFaecher.clear();
}

void CStTafel::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    CElement::CopyFrom(source, flags);
    const auto* tafel = dynamic_cast<const CStTafel*>(&source);
    if (tafel == nullptr) return;
    m_aFaecher = tafel->m_aFaecher;
    m_nWert1 = tafel->m_nWert1;
    m_nWert2 = tafel->m_nWert2;
}

void CStTafel::ClearData()
{
    CElement::ClearData();
    m_aFaecher.clear();
}
