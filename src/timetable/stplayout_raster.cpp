// Gap: the least of the layout's grid that the cell filling needs - the
// period, slot and day lists, the rows and columns by layout code, the
// cells and the mapping between cells and slots. The layout engine's own
// build replaces this file.

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

namespace {

int RasterListenIndex(const std::vector<int>& liste, int wert)
{
    const auto it = std::find(liste.begin(), liste.end(), wert);
    return it == liste.end() ? 0 : static_cast<int>(it - liste.begin()) + 1;
}

}  // namespace

void CStpLayout::BuildLists()
{
    const CZeitraster& raster = TheZeitraster();
    const int perioden = raster.m_nStundenProTag;
    const int stunden = raster.GetStunden();
    const int von = std::clamp(m_Stp.m_nVonPeriode, 1, std::max(perioden, 1));
    const int bis = std::clamp(m_Stp.m_nBisPeriode < 1 ? perioden : m_Stp.m_nBisPeriode, von, std::max(perioden, 1));
    const int erste = std::clamp(m_Stp.m_nVonStunde, 1, std::max(stunden, 1));
    const int letzte = std::clamp(m_Stp.m_nBisStunde < 1 ? stunden : m_Stp.m_nBisStunde, erste, std::max(stunden, 1));
    m_aPerioden.clear();
    m_aStunden.clear();
    m_aTage.clear();
    for (int p = von; p <= bis && perioden > 0; ++p) m_aPerioden.push_back(p);
    for (int s = erste; s <= letzte && stunden > 0; ++s) {
        const CZrStunde* stunde = raster.GetStunde(s);
        if (stunde == nullptr || stunde->m_nPeriode < von || stunde->m_nPeriode > bis) continue;
        m_aStunden.push_back(s);
        if (m_aTage.empty() || m_aTage.back() != stunde->m_nTag) m_aTage.push_back(stunde->m_nTag);
    }
    const int code = m_Stp.GetLayoutCode();
    const int eintraege = static_cast<int>(m_aElemente.size());
    m_nStatus &= ~(kZeitQuer | kZeitAbwaerts);
    switch (code) {
        case 10:
            m_nZeilen = static_cast<int>(m_aTage.size());
            m_nSpalten = static_cast<int>(m_aPerioden.size());
            m_nStatus |= kZeitQuer;
            break;
        case 11:
            m_nZeilen = static_cast<int>(m_aStunden.size());
            m_nSpalten = std::max((m_nBisTag - m_nVonTag) / 7 + 1, 1);
            m_nStatus |= kZeitAbwaerts;
            break;
        case 20:
            m_nZeilen = eintraege;
            m_nSpalten = static_cast<int>(m_aStunden.size());
            m_nStatus |= kZeitQuer;
            break;
        case 30:
            m_nZeilen = static_cast<int>(m_aStunden.size());
            m_nSpalten = eintraege;
            m_nStatus |= kZeitAbwaerts;
            break;
        default:
            m_nZeilen = static_cast<int>(m_aPerioden.size());
            m_nSpalten = static_cast<int>(m_aTage.size());
            m_nStatus |= kZeitAbwaerts;
            break;
    }
}

void CStpLayout::SetZeitraum(int vonTag, int bisTag)
{
    m_nVonTag = vonTag;
    m_nBisTag = bisTag;
    m_Zeitraum.m_Von = CDatum::FromTag(vonTag);
    m_Zeitraum.m_Bis = CDatum::FromTag(bisTag);
    m_Zeitraum.SetAllWeekTypes();
    m_Zeitraum.Recount();
}

int CStpLayout::GetSlot(int zeile, int spalte) const
{
    const auto eintrag = [](const std::vector<int>& liste, int i) {
        return i >= 1 && i <= static_cast<int>(liste.size()) ? liste[static_cast<std::size_t>(i - 1)] : 0;
    };
    const CZeitraster& raster = TheZeitraster();
    switch (m_Stp.GetLayoutCode()) {
        case 1: return raster.GetStundenNr(eintrag(m_aTage, spalte), eintrag(m_aPerioden, zeile));
        case 10: return raster.GetStundenNr(eintrag(m_aTage, zeile), eintrag(m_aPerioden, spalte));
        case 11:
        case 30: return eintrag(m_aStunden, zeile);
        case 20: return eintrag(m_aStunden, spalte);
        default: return 0;
    }
}

void CStpLayout::CreateCells()
{
    m_apZellen.clear();
    const int code = m_Stp.GetLayoutCode();
    const int eintraege = static_cast<int>(m_aElemente.size());
    if (code == 20) m_nZeilen = std::min(m_nZeilen, eintraege);
    if (code == 30) m_nSpalten = std::min(m_nSpalten, eintraege);
    const CZeitraster& raster = TheZeitraster();
    for (int r = 1; r <= m_nZeilen; ++r) {
        for (int c = 1; c <= m_nSpalten; ++c) {
            auto zelle = std::make_unique<CStpZelle>();
            zelle->m_nStunde = GetSlot(r, c);
            if (const CZrStunde* stunde = raster.GetStunde(zelle->m_nStunde)) zelle->m_nPeriode = stunde->m_nPeriode;
            zelle->m_pElement = code == 20   ? m_aElemente[static_cast<std::size_t>(r - 1)].m_pElement
                                : code == 30 ? m_aElemente[static_cast<std::size_t>(c - 1)].m_pElement
                                             : m_pElement;
            m_apZellen.push_back(std::move(zelle));
        }
    }
}

CStpZelle* CStpLayout::GetCell(int zeile, int spalte)
{
    zeile = std::max(zeile, 1);
    spalte = std::max(spalte, 1);
    if (zeile > m_nZeilen || spalte > m_nSpalten) return nullptr;
    const std::size_t index = static_cast<std::size_t>(m_nSpalten) * static_cast<std::size_t>(zeile - 1) +
                              static_cast<std::size_t>(spalte - 1);
    if (index >= m_apZellen.size()) return nullptr;
    const int code = m_Stp.GetLayoutCode();
    if (code == 20 || code == 30) {
        const int eintrag = code == 20 ? zeile : spalte;
        if (eintrag > static_cast<int>(m_aElemente.size())) return nullptr;
        m_pElement = m_aElemente[static_cast<std::size_t>(eintrag - 1)].m_pElement;
    }
    if ((code == 1 || code == 10) && GetSlot(zeile, spalte) == 0) return nullptr;
    return m_apZellen[index].get();
}

void CStpLayout::SlotToCell(int stunde, int& zeile, int& spalte) const
{
    zeile = 0;
    spalte = 0;
    const CZrStunde* zr = TheZeitraster().GetStunde(stunde);
    if (zr == nullptr) return;
    const int h = RasterListenIndex(m_aStunden, stunde);
    const int p = RasterListenIndex(m_aPerioden, zr->m_nPeriode);
    const int d = RasterListenIndex(m_aTage, zr->m_nTag);
    if (h == 0 || p == 0 || d == 0) return;
    switch (m_Stp.GetLayoutCode()) {
        case 1: zeile = p, spalte = d; break;
        case 10: zeile = d, spalte = p; break;
        case 11:
        case 30: zeile = h, spalte = m_nZeilenZaehler; break;
        case 20: zeile = m_nZeilenZaehler, spalte = h; break;
        default: break;
    }
    if (zeile > m_nZeilen || spalte > m_nSpalten) zeile = spalte = 0;
}

bool CStpLayout::StartsBlock(int richtung, int index) const
{
    (void)richtung;
    (void)index;
    return false;
}
