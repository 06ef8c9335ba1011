#include "model/stdlaeufe.h"

#include <algorithm>

#include "model/unt.h"
#include "model/zeitraster.h"

std::vector<CStdLauf> StdLaeufe(const CUnt& unt, const CKoppZeile* zeile)
{
    std::vector<CStdLauf> laeufe;
    const int raumIndex = zeile != nullptr ? zeile->m_nRaumIndex : 0;
    for (const CUntStd& eintrag : unt.m_aStd) {
        const CZrStunde* stunde = TheZeitraster().GetStunde(eintrag.m_nStunde);
        if (stunde == nullptr) continue;
        CStdLauf lauf{stunde->m_nStunde, stunde->m_nTag, stunde->m_nPeriode, 1, nullptr};
        if (raumIndex > 0 && static_cast<std::size_t>(raumIndex) <= eintrag.m_apRaeume.size()) {
            lauf.pRaum = eintrag.m_apRaeume[static_cast<std::size_t>(raumIndex - 1)];
        }
        // Before the first run with a larger slot.
        const auto vor = std::find_if(laeufe.begin(), laeufe.end(),
                                      [&](const CStdLauf& l) { return l.nStunde > lauf.nStunde; });
        laeufe.insert(vor, lauf);
    }
    // From the end: a run that follows its predecessor directly on the same
    // day in the same room joins it.
    for (std::size_t i = laeufe.size(); i-- > 1;) {
        CStdLauf& vorher = laeufe[i - 1];
        const CStdLauf& lauf = laeufe[i];
        if (lauf.nTag == vorher.nTag && lauf.nStunde == vorher.nStunde + 1 && lauf.pRaum == vorher.pRaum) {
            vorher.nAnzahl += lauf.nAnzahl;
            laeufe.erase(laeufe.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return laeufe;
}
