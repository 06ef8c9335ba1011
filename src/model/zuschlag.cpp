#include "model/zuschlag.h"

#include <algorithm>

void CZuschlag::CopyArray(std::vector<CZuschlag>& ziel, const std::vector<CZuschlag>& quelle, std::size_t anzahl)
{
    ziel.assign(quelle.begin(), quelle.begin() + static_cast<std::ptrdiff_t>(std::min(anzahl, quelle.size())));
}

std::int32_t CZuschlag::Berechne(std::int32_t unterrichtBasis, std::int32_t sollBasis)
{
    // Whole numbers throughout: 'U' divides first, so 250 at 10 % is 20.
    if (m_nArt == 'U') {
        m_nWert = unterrichtBasis / 100 * m_nProzent;
    } else if (m_nArt == 'S') {
        m_nWert = static_cast<std::int32_t>(static_cast<std::int64_t>(sollBasis) * m_nProzent / 100);
    }
    return m_nWert;
}
