#include "model/unt.h"

#include "model/zeitraster.h"

int CUnt::GetTagStunde(int n, int& tag, int& periode) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= m_aStd.size()) return -1;
    const CZrStunde* stunde = TheZeitraster().GetStunde(m_aStd[static_cast<std::size_t>(n)].m_nStunde);
    if (stunde == nullptr) return 1;
    tag = stunde->m_nTag;
    periode = stunde->m_nPeriode;
    return 0;
}
