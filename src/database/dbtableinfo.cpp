#include "database/dbtableinfo.h"

#include "database/dbtab.h"

bool CDbTabTableInfo::ReserveIds(int anzahl, CDbTab& tab, std::int32_t& erstesId, std::int32_t& ersteSortId, int /*flags*/)
{
    if (anzahl <= 0) return false;
    erstesId = tab.m_MaxId + 1;
    ersteSortId = tab.m_MaxSortId + 1;
    tab.m_MaxId += anzahl;
    tab.m_MaxSortId += anzahl;
    return true;
}
