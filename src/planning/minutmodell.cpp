#include "planning/minutmodell.h"

#include <algorithm>

#include "model/zeitraster.h"
#include "model/zrtagdef.h"

void CPDlgMinutenModell::Berechne(const CZeitraster& raster, int von, int bis)
{
    m_aTage.clear();
    const bool bereich = von < bis;
    int summe = 0;
    for (int d = 1; d <= raster.GetTage(); ++d) {
        Tag tag;
        if (const CZrTagDef* def = raster.GetTagDef(d)) {
            tag.nVon = def->m_aBereich[0];
            tag.nBis = def->m_aBereich[1];
        }
        if (bereich) {
            tag.nVon = std::max(tag.nVon, von);
            tag.nBis = std::min(tag.nBis, bis);
        }
        tag.nBis = std::max(tag.nBis, tag.nVon);
        tag.nAchseVon = summe;
        summe += tag.nBis - tag.nVon;
        tag.nAchseBis = summe;
        m_aTage.push_back(tag);
    }
}

const CPDlgMinutenModell::Tag& CPDlgMinutenModell::GetTag(int tag) const
{
    static const Tag leer;
    if (tag < 1 || tag > GetTage()) return leer;
    return m_aTage[static_cast<std::size_t>(tag - 1)];
}

bool CPDlgMinutenModell::ZeitVonSpalte(int spalte, int& tag, int& minute) const
{
    const int offset = spalte > 2 ? 5 * spalte - 10 : 0;
    for (int d = 1; d <= GetTage(); ++d) {
        const Tag& t = GetTag(d);
        if (t.nAchseBis >= offset) {
            tag = d;
            minute = t.nVon + offset - t.nAchseVon;
            return true;
        }
    }
    tag = 0;
    return false;
}
