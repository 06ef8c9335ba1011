// Coupled lines that say the same once joined.

#include <cstddef>

#include "base/nachfrage.h"
#include "model/le.h"
#include "model/untpuffer.h"

namespace {

// "Es wurden Kopplungszeilen mit gleichem Lehrer und gleichem Fach
// gefunden." / "Diese Kopplungszeilen werden gelöscht."
constexpr int kGleicheZeilen = 61141;

// Lines with different second teachers stay apart: joined, one of the two
// would be lost.
bool Gleich(const CUntZeileText& a, const CUntZeileText& b)
{
    return a.m_strLehrer == b.m_strLehrer && a.m_strFach == b.m_strFach && a.m_strRaum == b.m_strRaum &&
           a.m_strWunschRaum == b.m_strWunschRaum && a.m_strText1 == b.m_strText1 && a.m_strText2 == b.m_strText2 &&
           a.m_pLe2 == b.m_pLe2;
}

}  // namespace

int CUntPuffer::MergeGleicheZeilen()
{
    int gemerged = 0;
    for (std::size_t i = 0; i < m_apZeilen.size(); ++i) {
        CUntZeileText& erste = *m_apZeilen[i];
        if (IsLePlatzhalter(static_cast<const CLe*>(erste.GetElement('L')))) continue;
        for (std::size_t j = i + 1; j < m_apZeilen.size();) {
            const CUntZeileText& spaetere = *m_apZeilen[j];
            if (!Gleich(erste, spaetere)) {
                ++j;
                continue;
            }
            erste.m_strKlassen += "," + spaetere.m_strKlassen;
            m_apZeilen.erase(m_apZeilen.begin() + static_cast<std::ptrdiff_t>(j));
            ++gemerged;
        }
    }
    if (gemerged > 0) {
        CNachfrage hinweis(0, 0);
        hinweis.Ask(kGleicheZeilen);
    }
    return gemerged;
}
