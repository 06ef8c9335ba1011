// The lesson queries of the timetable elements (see detail/stpelunt.h).

#include "model/detail/stpelunt.h"

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"

namespace stpelunt {

namespace {

// An entry equal to the element or of its short name; the scan stops at
// the first null entry.
template <class T>
bool InArray(const std::vector<T*>& eintraege, const CElement& element)
{
    for (const T* eintrag : eintraege) {
        if (eintrag == nullptr) return false;
        if (static_cast<const CElement*>(eintrag) == &element || eintrag->m_strName == element.m_strName) return true;
    }
    return false;
}

bool GleicherRaum(const CRaum* raum, const CElement& element)
{
    return raum != nullptr && (raum == &element || raum->m_strName == element.m_strName);
}

}  // namespace

bool IstIgnoriert(const CUnt& unt) { return (unt.m_nFlags & CUnt::kIgnoriert) != 0; }

bool HatElement(const CUnt& unt, const CElement& element)
{
    switch (element.m_cArt) {
    case 'F':
        return InArray(unt.m_apFa, element);
    case 'K':
        return InArray(unt.m_apKla, element);
    case 'L':
        return InArray(unt.m_apLe, element);
    case 'R':
        for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
            if (zeile.m_pRaum == &element) return true;
        }
        for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
            if (zeile.m_pWunschRaum == &element) return true;
        }
        return false;
    case 'T':
        if (const auto* student = dynamic_cast<const CStpEl*>(&element)) return IstBeteiligt(unt, *student, nullptr, 0);
        return false;
    default:
        return false;
    }
}

CKla* KlasseVon(const CStpEl& element)
{
    const auto* student = dynamic_cast<const CStudent*>(&element);
    return student != nullptr ? student->m_pKlasse : nullptr;
}

bool HatStudent(const CUnt& unt, const CStpEl& student)
{
    return unt.m_pSchueler != nullptr && student.IsInListe('T', unt.m_pSchueler->m_apStudenten);
}

bool IstBeteiligt(const CUnt& unt, const CElement& element, const CUntStd* std, int flags)
{
    const auto* stpEl = dynamic_cast<const CStpEl*>(&element);
    switch (element.m_cArt) {
    case 'K':
        return stpEl != nullptr && stpEl->IsInListe('K', unt.m_apKla);
    case 'L':
        return stpEl != nullptr && stpEl->IsInListe('L', unt.m_apLe);
    case 'T': {
        if (stpEl == nullptr) return false;
        if (unt.m_pSchueler != nullptr) return HatStudent(unt, *stpEl);
        const CKla* klasse = KlasseVon(*stpEl);
        return klasse != nullptr && klasse->IsInListe('K', unt.m_apKla);
    }
    case 'R':
        if ((flags & 3) != 0) {
            for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
                if (GleicherRaum(zeile.m_pRaum, element)) return true;
                if ((flags & 1) != 0 && GleicherRaum(zeile.m_pWunschRaum, element)) return true;
            }
            return false;
        }
        return std != nullptr && stpEl != nullptr && stpEl->IsInListe('R', std->m_apRaeume);
    default:
        return false;
    }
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
