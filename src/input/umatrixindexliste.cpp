#include "input/umatrixindexliste.h"

#include <algorithm>

#include "grid/gridkern.h"

void CUMatrixIndexListe::Fill(int von, int bis)
{
    m_aNummern.clear();
    for (int n = von; n < bis; ++n) m_aNummern.push_back(n);
}

int CUMatrixIndexListe::Remove(int nummer)
{
    if (const auto it = std::ranges::find(m_aNummern, nummer); it != m_aNummern.end()) m_aNummern.erase(it);
    return static_cast<int>(m_aNummern.size());
}

void CUMatrixIndexListe::Hide(CGridKern& grid, bool zeilen) const
{
    for (const int n : m_aNummern) {
        if (n == 0) continue;
        if (zeilen && n < grid.GetRows()) grid.SetRowHidden(n, true);
        if (!zeilen && n < grid.GetCols()) grid.SetColHidden(n, true);
    }
}
