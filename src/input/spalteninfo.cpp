// The column records of the values-per-period grid.

#include "input/spalteninfo.h"

void CSpaltenInfoArray::SetAtGrow(int i, const CSpaltenInfo& info)
{
    if (i < 0) return;
    if (i >= GetSize()) SetSize(i + 1);
    m_aInfos[static_cast<std::size_t>(i)] = info;
}

int CSpaltenInfoArray::Add(const CSpaltenInfo& info)
{
    m_aInfos.push_back(info);
    return GetSize() - 1;
}
