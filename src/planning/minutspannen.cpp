#include "planning/minutspannen.h"

#include <algorithm>

void CSpannenArray::Anhaengen(const CFreieSpanne& spanne)
{
    if (spanne.nEnde - spanne.nBeginn >= kMinLaenge) m_aSpannen.push_back(spanne);
}

void CSpannenArray::CutFreeSpan(int tag, int von, int bis)
{
    for (std::size_t i = 0; i < m_aSpannen.size();) {
        CFreieSpanne& s = m_aSpannen[i];
        if (s.nTag != tag || von >= s.nEnde || s.nBeginn >= bis) {
            ++i;
            continue;
        }
        if (s.nBeginn < von && bis < s.nEnde) {
            const CFreieSpanne rest{tag, s.nAchse + (bis - s.nBeginn), bis, s.nEnde};
            s.nEnde = von;
            if (rest.nEnde - rest.nBeginn > 2) {
                m_aSpannen.insert(m_aSpannen.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
            }
        } else if (s.nBeginn < von) {
            s.nEnde = von;
        } else if (bis < s.nEnde) {
            s.nAchse += bis - s.nBeginn;
            s.nBeginn = bis;
        } else {
            s.nEnde = s.nBeginn;
        }
        CFreieSpanne& danach = m_aSpannen[i];
        if (danach.nEnde - danach.nBeginn < kMinLaenge) {
            m_aSpannen.erase(m_aSpannen.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

bool ClipToDay(int& von, int& bis, int tagVon, int tagBis)
{
    if (bis <= tagVon || von >= tagBis) return false;
    von = std::max(von, tagVon);
    bis = std::min(bis, tagBis);
    return von < bis;
}
