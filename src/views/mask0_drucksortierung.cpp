// The sort order of the substitution mask's print pre-dialog: the column of
// the chosen element kind first, the other sort keys after it.

#include "model/feld.h"
#include "report/infoausgabe.h"
#include "views/mask0.h"

namespace {

// The substitution fields that name an element of a kind.
constexpr int kFeldVertreter = 12355;
constexpr int kFeldKlassen = 12358;
constexpr int kFeldStatt = 12361;

}  // namespace

int CMask0::VtrArtFeld(char art)
{
    switch (art) {
    case 'L': return kFeldVertreter;
    case 'l': return kFeldStatt;
    case 'K': return kFeldKlassen;
    default: return 0;
    }
}

void CMask0::SetDruckSortierung(char art)
{
    if (InfoAusgabeZiel().has_value()) return;
    m_aDruckSortierung.clear();
    for (const auto& feld : m_apFelder) m_aDruckSortierung.push_back(feld->m_nSortNr);
    m_bDruckSortierung = true;
    const int erstes = VtrArtFeld(art);
    for (const auto& feld : m_apFelder) {
        if (feld->m_nSortNr > 0) ++feld->m_nSortNr;
        if (erstes == 0 || feld->m_nId != erstes) continue;
        feld->m_nSortNr = 1;
        feld->m_nAnzeige |= CFeld::kGezeigt;
    }
}

void CMask0::ResetDruckSortierung()
{
    if (!m_bDruckSortierung) return;
    for (std::size_t i = 0; i < m_apFelder.size() && i < m_aDruckSortierung.size(); ++i)
        m_apFelder[i]->m_nSortNr = m_aDruckSortierung[i];
    m_aDruckSortierung.clear();
    m_bDruckSortierung = false;
}
