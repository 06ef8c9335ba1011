#include "calendar/kalender.h"

#include <numeric>

int CKalTag::AbsenzenUndSperrungen() const
{
    return std::accumulate(m_aAbsenzen.begin(), m_aAbsenzen.end(), 0) +
           std::accumulate(m_aSperrungen.begin(), m_aSperrungen.end(), 0);
}

const CKalTag& CKalender::GetTag(int tag) const
{
    static const CKalTag leer;
    if (const auto it = m_tage.find(tag); it != m_tage.end())
        return it->second;
    return m_tage.empty() ? leer : m_tage.begin()->second;
}

CKalender& TheKalender()
{
    static CKalender kalender;
    return kalender;
}
