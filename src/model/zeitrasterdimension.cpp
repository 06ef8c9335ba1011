// A new shape of the week for the time grid: days, periods per day and
// afternoon periods, with clock times invented for added periods.

#include <algorithm>

#include "base/datumformat.h"
#include "model/zeitraster.h"

namespace {

int Beginn(const CZrStundenDef& def) { return def.m_nVonStunde * 60 + def.m_nVonMinute; }
int Ende(const CZrStundenDef& def) { return def.m_nBisStunde * 60 + def.m_nBisMinute; }
int Laenge(const CZrStundenDef& def) { return Ende(def) - Beginn(def); }

}  // namespace

void CZeitraster::SetDimensions(int tage, int perioden, int nachmittag)
{
    if (tage != m_nTage && tage >= 1 && tage <= kMaxTage) m_nTage = tage;

    if (perioden != m_nStundenProTag && perioden >= 1 && perioden <= kMaxPerioden) {
        const int alt = m_nStundenProTag;
        m_nStundenProTag = perioden;
        if (m_aStundenDefs.empty()) m_aStundenDefs.emplace_back();
        for (int n = 1; n <= perioden; ++n) {
            const auto i = static_cast<std::size_t>(n);
            if (m_aStundenDefs.size() <= i) m_aStundenDefs.push_back(m_aStundenDefs[i - 1]);
            if (n <= alt) continue;
            // A new period follows the last one after the break before it
            // (10 minutes after period 1) and lasts as long.
            int vonStunde = 8;
            int vonMinute = 0;
            int laenge = 45;
            if (n >= 2) {
                const CZrStundenDef& vorher = m_aStundenDefs[i - 1];
                const int pause = n >= 3 ? Beginn(vorher) - Ende(m_aStundenDefs[i - 2]) : 10;
                vonStunde = vorher.m_nBisStunde;
                vonMinute = vorher.m_nBisMinute;
                AddMinutes(vonStunde, vonMinute, pause);
                laenge = Laenge(vorher);
            }
            int bisStunde = vonStunde;
            int bisMinute = vonMinute;
            AddMinutes(bisStunde, bisMinute, laenge);
            m_aStundenDefs[i].NormalizeZeit(vonStunde, vonMinute, bisStunde, bisMinute);
        }
    }

    if (nachmittag != m_nNachmittag && nachmittag >= 0 && nachmittag <= m_nStundenProTag) m_nNachmittag = nachmittag;
    // Fewer periods per day than afternoon periods would leave no valid range.
    m_nNachmittag = std::min(m_nNachmittag, m_nStundenProTag);

    const int p = m_nStundenProTag;
    const int a = m_nNachmittag;
    for (CZrTagDef& tagDef : m_aTage) {
        tagDef.m_nStunden = static_cast<std::uint8_t>(p);
        tagDef.m_nVmErste = static_cast<std::uint8_t>(a == p ? 0 : 1);
        tagDef.m_nVmLetzte = static_cast<std::uint8_t>(a == p ? 0 : p - a);
        tagDef.m_nNmErste = static_cast<std::uint8_t>(a > 0 ? p - a + 1 : 0);
        tagDef.m_nNmLetzte = static_cast<std::uint8_t>(a > 0 ? p : 0);
        const int nmAnzahl = tagDef.m_nNmLetzte != 0 ? tagDef.m_nNmLetzte - tagDef.m_nNmErste + 1 : 0;
        tagDef.m_nNmAnzahl = static_cast<std::uint8_t>(nmAnzahl);
        tagDef.m_nVmAnzahl = static_cast<std::uint8_t>(p - tagDef.m_nNmAnzahl);
    }
    m_nVormittag = p - a;

    for (int n = 1; n <= p && static_cast<std::size_t>(n) < m_aStundenDefs.size(); ++n) {
        CZrStundenDef& def = m_aStundenDefs[static_cast<std::size_t>(n)];
        def.m_nMinuten = Laenge(def);
    }
}
