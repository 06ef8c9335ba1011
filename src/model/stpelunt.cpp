// The lesson queries of the timetable elements (see detail/stpelunt.h).

#include "model/detail/stpelunt.h"

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/student.h"

namespace stpelunt {

bool IstIgnoriert(const CUnt& unt) { return (unt.m_nFlags & CUnt::kIgnoriert) != 0; }

CKla* KlasseVon(const CStpEl& element)
{
    return element.m_cArt == 'T' ? static_cast<const CStudent&>(element).m_pKlasse : nullptr;
}

int PlatzierteMinuten(const CUnt& unt)
{
    // Minute entries count five-minute steps.
    int minuten = 0;
    if (unt.m_pMinStd == nullptr) return minuten;
    for (const auto& std : unt.m_pMinStd->m_apStd) {
        if (std->HatTag()) minuten += std->m_nLaenge * 5;
    }
    return minuten;
}

int SkaliereAufBereich(const CUnt& unt, int wert)
{
    const CZeitbereich* bereich = unt.m_pZeitbereich;
    const CZeitbereich* aktuell = AktuellesSchuljahr().m_pAktuellerBereich;
    if (wert == 0 || bereich == nullptr || aktuell == nullptr || bereich == aktuell) return wert * 100;
    CZeitbereich schuljahr;
    schuljahr.Recount();
    if (bereich->m_nSchultage == schuljahr.m_nSchultage) return wert * 100;
    const int tage = aktuell->m_nSchultage;
    // A current range without school days leaves nothing to scale to.
    if (tage == 0) return wert * 100;
    CTageBits gemeinsam = bereich->m_Schultage;
    AndTageBits(gemeinsam, aktuell->m_Schultage);
    return (CountTageBits(gemeinsam) * wert * 100 + tage / 2) / tage;
}

bool ImAktuellenBereich(const CUnt& unt)
{
    return unt.m_pZeitbereich == nullptr || (unt.m_pZeitbereich->m_wFlags & CZeitbereich::kImAktuellen) != 0;
}

}  // namespace stpelunt
