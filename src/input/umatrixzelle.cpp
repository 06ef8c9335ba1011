#include "input/umatrixzelle.h"

#include <algorithm>
#include <utility>

void CUMatrixZelle::SortUnt()
{
    // Exchange sort keeps equal numbers in their order and moves the
    // parallel texts along.
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        for (std::size_t i = 1; i < m_Unr.size(); ++i) {
            if (m_Unr[i] >= m_Unr[i - 1]) continue;
            std::swap(m_Unr[i], m_Unr[i - 1]);
            if (i < m_ElTexte.size()) std::swap(m_ElTexte[i], m_ElTexte[i - 1]);
            if (i < m_StdTexte.size()) std::swap(m_StdTexte[i], m_StdTexte[i - 1]);
            getauscht = true;
        }
    }
}

bool CUMatrixZelle::ContainsUnr(int nummer) const { return std::ranges::find(m_Unr, nummer) != m_Unr.end(); }

void CUMatrixZellen::Resize(int primaer, int sekundaer)
{
    m_aZeilen.resize(static_cast<std::size_t>(std::max(primaer, 0)));
    for (auto& zeile : m_aZeilen) zeile.resize(static_cast<std::size_t>(std::max(sekundaer, 0)));
}

bool CUMatrixZellen::Hat(int primaer, int sekundaer) const
{
    return primaer >= 0 && sekundaer >= 0 && primaer < static_cast<int>(m_aZeilen.size()) &&
           sekundaer < static_cast<int>(m_aZeilen[static_cast<std::size_t>(primaer)].size());
}

CUMatrixZelle& CUMatrixZellen::Zelle(int primaer, int sekundaer)
{
    return m_aZeilen.at(static_cast<std::size_t>(primaer)).at(static_cast<std::size_t>(sekundaer));
}

const CUMatrixZelle& CUMatrixZellen::Zelle(int primaer, int sekundaer) const
{
    return m_aZeilen.at(static_cast<std::size_t>(primaer)).at(static_cast<std::size_t>(sekundaer));
}
