#include "model/lbef.h"

#include <algorithm>

bool CLbef::IsEqualListe(std::span<const CLbef> a, std::span<const CLbef> b)
{
    return std::ranges::equal(a, b, [](const CLbef& x, const CLbef& y) {
        return x.m_strFach == y.m_strFach && x.m_strText == y.m_strText && x.m_nVon == y.m_nVon &&
               x.m_nBis == y.m_nBis && x.m_nNummer == y.m_nNummer;
    });
}
