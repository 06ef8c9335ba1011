#include "optimiser/optpuffer.h"

#include <algorithm>

#include "optimiser/optkontext.h"

COptPuffer& TheOptPuffer() { return TheOptKontext().Teil<COptPuffer>(); }

int PtrArrayEnsure(std::vector<void*>& liste, void* zeiger)
{
    if (zeiger == nullptr) return -1;
    const auto it = std::find(liste.begin(), liste.end(), zeiger);
    if (it != liste.end()) return static_cast<int>(it - liste.begin());
    liste.push_back(zeiger);
    return static_cast<int>(liste.size()) - 1;
}

void COptPuffer::Resize(int stunden)
{
    if (stunden == m_nStunden) return;
    Free();
    m_nStunden = stunden;
    const auto zeile = static_cast<std::size_t>(std::max(stunden, 0)) + 1;
    for (auto& block : m_aBloecke) block.assign(zeile, 0);
    m_aPaare.assign(zeile * zeile, 0);
    m_aMatrixzeile.assign(zeile, 0);
}

void COptPuffer::Free()
{
    for (auto& block : m_aBloecke) std::vector<std::int64_t>().swap(block);
    std::vector<std::int64_t>().swap(m_aPaare);
    std::vector<std::int64_t>().swap(m_aMatrixzeile);
    m_Zeiger.m_apErste.clear();
    m_Zeiger.m_apZweite.clear();
    m_nStunden = -1;
    m_nGrenze = kGrenzeStandard;
    m_aWerte.clear();
    m_nZaehler = 0;
}
