// The comparison behind the element absence calendar.

#include "calendar/absenzabgleich.h"

#include <algorithm>
#include <unordered_set>

std::vector<AbsenzLauf> AbsenzLaeufe(int von, int bis, const std::function<bool(int)>& abwesend)
{
    std::vector<AbsenzLauf> laeufe;
    int beginn = 0;
    for (int tag = von; tag <= bis; ++tag) {
        if (abwesend(tag)) {
            if (beginn == 0) beginn = tag;
        } else if (beginn != 0) {
            laeufe.emplace_back(beginn, tag - 1);
            beginn = 0;
        }
    }
    if (beginn != 0) laeufe.emplace_back(beginn, bis);
    return laeufe;
}

std::vector<int> AbsenzTage(const std::vector<AbsenzSpanne>& absenzen, int stundenProTag)
{
    std::vector<int> tage;
    for (const AbsenzSpanne& a : absenzen) {
        for (int tag = a.m_nVon; tag <= a.m_nBis; ++tag) {
            if (tag == a.m_nVon && a.m_nStundeVon > 1) continue;
            if (tag == a.m_nBis && a.m_nStundeBis < stundenProTag) continue;
            tage.push_back(tag);
        }
    }
    return tage;
}

std::vector<int> MarkierteTage(const std::vector<AbsenzLauf>& bereiche)
{
    std::vector<int> tage;
    for (const auto& [von, bis] : bereiche) {
        for (int tag = von; tag <= bis; ++tag) tage.push_back(tag);
    }
    return tage;
}

std::vector<AbsenzLauf> LaeufeOhne(const std::vector<int>& tage, const std::vector<int>& ohne)
{
    const std::unordered_set<int> weg(ohne.begin(), ohne.end());
    std::vector<AbsenzLauf> laeufe;
    for (const int tag : tage) {
        if (weg.contains(tag)) continue;
        if (!laeufe.empty() && laeufe.back().second + 1 == tag) {
            laeufe.back().second = tag;
        } else {
            laeufe.emplace_back(tag, tag);
        }
    }
    return laeufe;
}

AbsenzKuerzung AbsenzKuerzen(int von, int bis, int erste, int letzte)
{
    using Art = AbsenzKuerzung::Art;
    if ((erste <= von && letzte >= bis) || (von < erste && letzte < bis)) return {Art::Loeschen, 0};
    if (von < erste && letzte >= bis) return {Art::BisSetzen, erste - 1};
    if (von >= erste && letzte < bis) return {Art::VonSetzen, letzte + 1};
    return {};
}
