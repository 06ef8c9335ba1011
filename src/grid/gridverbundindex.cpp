#include "grid/gridverbundindex.h"

#include <algorithm>
#include <cstddef>

namespace {

bool VorSpalte(const CGridBereich& bereich, int spalte) { return bereich.nSpalte1 < spalte; }

}  // namespace

CGridVerbundIndex::CGridVerbundIndex(const std::vector<CGridBereich>& bereiche)
{
    for (const CGridBereich& bereich : bereiche) Hinzufuegen(bereich);
}

void CGridVerbundIndex::Hinzufuegen(const CGridBereich& bereich)
{
    if (bereich.nZeile1 < 0 || bereich.nSpalte1 < 0 || bereich.nZeile2 < bereich.nZeile1 ||
        bereich.nSpalte2 < bereich.nSpalte1) {
        return;
    }
    m_aBereiche.push_back(bereich);
    const auto letzte = static_cast<std::size_t>(bereich.nZeile2);
    if (m_aZeilen.size() <= letzte) m_aZeilen.resize(letzte + 1);
    for (auto z = static_cast<std::size_t>(bereich.nZeile1); z <= letzte; ++z) {
        std::vector<CGridBereich>& zeile = m_aZeilen[z];
        zeile.insert(std::lower_bound(zeile.begin(), zeile.end(), bereich.nSpalte1, VorSpalte), bereich);
    }
}

bool CGridVerbundIndex::Entfernen(const CGridBereich& bereich)
{
    const auto it = std::find(m_aBereiche.begin(), m_aBereiche.end(), bereich);
    if (it == m_aBereiche.end()) return false;
    m_aBereiche.erase(it);
    for (auto z = static_cast<std::size_t>(bereich.nZeile1); z <= static_cast<std::size_t>(bereich.nZeile2); ++z) {
        std::vector<CGridBereich>& zeile = m_aZeilen[z];
        const auto eintrag = std::find(zeile.begin(), zeile.end(), bereich);
        if (eintrag != zeile.end()) zeile.erase(eintrag);
    }
    return true;
}

const CGridBereich* CGridVerbundIndex::Finden(int zeile, int spalte) const
{
    if (zeile < 0 || spalte < 0 || static_cast<std::size_t>(zeile) >= m_aZeilen.size()) return nullptr;
    const std::vector<CGridBereich>& liste = m_aZeilen[static_cast<std::size_t>(zeile)];
    // the last range that starts at or before the column
    auto it = std::lower_bound(liste.begin(), liste.end(), spalte + 1, VorSpalte);
    if (it == liste.begin()) return nullptr;
    --it;
    return spalte <= it->nSpalte2 ? &*it : nullptr;
}
