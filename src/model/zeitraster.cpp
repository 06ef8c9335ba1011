#include "model/zeitraster.h"

int CZeitraster::GetStundeTag(int stunde) const
{
    const CZrStunde* record = GetStunde(stunde);
    return record != nullptr ? record->m_nTag : 0;
}

std::uint8_t CZeitraster::GetStundeFlags(int stunde) const
{
    const CZrStunde* record = GetStunde(stunde);
    return record != nullptr ? record->m_nFlags : 0;
}

int CZeitraster::FindStunde(int tag, int periode) const
{
    const CZrStunde* record = FindStundeRecord(tag, periode);
    return record != nullptr ? record->m_nStunde : 0;
}

const CZrStunde* CZeitraster::GetStunde(int stunde) const
{
    if (stunde < 1 || stunde > GetStunden()) return nullptr;
    return &m_aStunden[static_cast<std::size_t>(stunde - 1)];
}

const CZrStunde* CZeitraster::FindStundeRecord(int tag, int periode) const
{
    for (const CZrStunde& record : m_aStunden) {
        if (record.m_nTag == tag && record.m_nPeriode == periode) return &record;
    }
    return nullptr;
}

const CZrStundenDef* CZeitraster::GetStundenDef(int periode) const
{
    if (periode < 1 || static_cast<std::size_t>(periode) >= m_aStundenDefs.size()) return nullptr;
    return &m_aStundenDefs[static_cast<std::size_t>(periode)];
}

CZeitraster& TheZeitraster()
{
    static CZeitraster raster;
    return raster;
}
