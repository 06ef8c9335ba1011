#include "calendar/kalender.h"

#include <numeric>

#include "model/schule.h"

int CKalTag::AbsenzenUndSperrungen() const
{
    return std::accumulate(m_aAbsenzen.begin(), m_aAbsenzen.end(), 0) +
           std::accumulate(m_aSperrungen.begin(), m_aSperrungen.end(), 0);
}

const CKalTag& CKalender::GetTag(int tag) const
{
    // Only days with something on them have an object; any other day is
    // an empty one (never another day's).
    static const CKalTag leer;
    const auto it = m_tage.find(tag);
    return it != m_tage.end() ? it->second : leer;
}

CKalender& TheKalender() { return TheSchule().Teil<CKalender>(); }
