// The periods of an absence-day entry: a period that leaves the entry takes
// its substitutions with it, a period that joins brings the absence's
// substitutions held for it.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"

void CAbsenzTag::SetErsteStunde(int stunde) { SetStunden(stunde, m_nLetzteStunde); }

void CAbsenzTag::SetLetzteStunde(int stunde) { SetStunden(m_nErsteStunde, stunde); }

void CAbsenzTag::SetStunden(int erste, int letzte)
{
    const int alteErste = m_nErsteStunde;
    const int alteLetzte = m_nLetzteStunde;
    m_nErsteStunde = static_cast<std::uint8_t>(erste);
    m_nLetzteStunde = static_cast<std::uint8_t>(letzte);
    if (m_pAbsenz == nullptr || m_pTag == nullptr) return;
    const auto drin = [](int stunde, int von, int bis) { return stunde >= von && stunde <= bis; };
    const auto nummer = static_cast<std::uint16_t>(m_pAbsenz->m_nNummer);

    // Leaving periods: their substitutions no longer belong to the absence.
    std::vector<CVertretung*> geloest;
    std::erase_if(m_Vertretungen, [&](CVertretung* vertretung) {
        if (drin(vertretung->m_nStunde, m_nErsteStunde, m_nLetzteStunde)) return false;
        std::erase(vertretung->m_aAbsenzen, nummer);
        geloest.push_back(vertretung);
        return true;
    });
    TheTavero().OffeneOhneAbsenzEntfernen(geloest);

    // Joining periods: the absence's substitutions of the day held for them.
    bool neu = false;
    for (int stunde = m_nErsteStunde; stunde <= m_nLetzteStunde && !neu; ++stunde) {
        neu = !drin(stunde, alteErste, alteLetzte);
    }
    if (!neu) return;
    const int tag = m_pTag->m_Datum.GetTag();
    for (const auto& vertretung : TheTavero().GetVertretungen()) {
        CVertretung& v = *vertretung;
        if (v.IsGeloescht() || v.m_Tag.IsEmpty() || v.m_Tag.GetTag() != tag) continue;
        if (!drin(v.m_nStunde, m_nErsteStunde, m_nLetzteStunde) || drin(v.m_nStunde, alteErste, alteLetzte)) continue;
        if (std::find(v.m_aAbsenzen.begin(), v.m_aAbsenzen.end(), nummer) == v.m_aAbsenzen.end()) continue;
        if (std::find(m_Vertretungen.begin(), m_Vertretungen.end(), &v) == m_Vertretungen.end()) m_Vertretungen.push_back(&v);
    }
}
