// Comparing lessons: IsEqual with its flags and IsEqualElemente.

#include <algorithm>

#include "base/bytemenge.h"
#include "base/zeigermenge.h"
#include "model/unt.h"

namespace {

// Flag word letters compared always: C to X (bits 2 to 22).
constexpr std::uint32_t kBuchstabenOhneAB = 0x007FFFFC;
// Letters a and B.
constexpr std::uint32_t kBuchstabenAB = CUnt::kFlagA | CUnt::kBedingtFix;
// Second flag byte: letters 1, 2, 5, 9, ! and the deleted bit (not f).
constexpr std::uint8_t kZweiteVerglichen = 0x1F | CUnt::kGeloescht;

bool GleicheRaumZeilen(const CUnt& a, const CUnt& b)
{
    return std::equal(a.m_aRaumZeilen.begin(), a.m_aRaumZeilen.end(), b.m_aRaumZeilen.begin(), b.m_aRaumZeilen.end(),
                      [](const CUntRaumZeile& x, const CUntRaumZeile& y) { return x.IsEqual(y); });
}

bool GleicheElementListen(const CUnt& a, const CUnt& b)
{
    return PtrArraySameSet(a.m_apFa, b.m_apFa, 0) && PtrArraySameSet(a.m_apKla, b.m_apKla, 0) &&
           PtrArraySameSet(a.m_apLe, b.m_apLe, 0);
}

}  // namespace

bool CUnt::IsEqual(const CUnt& other, int flags) const
{
    if ((flags & kGleichOhneAB) == 0 && ((m_nFlags ^ other.m_nFlags) & kBuchstabenAB) != 0) return false;
    if (((m_nFlags ^ other.m_nFlags) & kBuchstabenOhneAB) != 0) return false;
    if (((m_nFlags2 ^ other.m_nFlags2) & kZweiteVerglichen) != 0) return false;

    if (!IsEqualElemente(other) || m_strCodes != other.m_strCodes) return false;
    if ((flags & kGleichOhneStd) == 0 && !IsEqualStd(other)) return false;
    if (!ByteArraysEqual(m_aKlaZeichen, other.m_aKlaZeichen, 0) || !ByteArraysEqual(m_aBloecke, other.m_aBloecke, 0)) {
        return false;
    }
    if ((flags & kGleichOhneDatum) == 0 &&
        (m_VonDatum.GetTag() != other.m_VonDatum.GetTag() || m_BisDatum.GetTag() != other.m_BisDatum.GetTag())) {
        return false;
    }

    if (!m_Zeitwunsch.IsEqual(other.m_Zeitwunsch) || m_strText1 != other.m_strText1 ||
        m_strText2 != other.m_strText2 || m_strText3 != other.m_strText3) {
        return false;
    }
    if (!CUntStdListe::IsEqual(m_pMinStd.get(), other.m_pMinStd.get()) ||
        !CUntSchueler::IsGleich(m_pSchueler.get(), other.m_pSchueler.get()) ||
        !IsEqualUpis(m_pUpis.get(), other.m_pUpis.get()) ||
        !IsEqualGenerierung(m_pGenerierung.get(), other.m_pGenerierung.get())) {
        return false;
    }

    return m_cFolgeKla == other.m_cFolgeKla && m_cFolgeLe == other.m_cFolgeLe && m_cKollision == other.m_cKollision &&
           m_cCode4 == other.m_cCode4 && m_szWert == other.m_szWert && m_nZustandWeiter == other.m_nZustandWeiter &&
           m_nDoppelMin == other.m_nDoppelMin && m_nDoppelMax == other.m_nDoppelMax &&
           m_nRaumStunden == other.m_nRaumStunden && m_nPrioritaet == other.m_nPrioritaet &&
           m_nStunden == other.m_nStunden && m_nNummernFeld == other.m_nNummernFeld &&
           m_nVordergrund == other.m_nVordergrund && m_nHintergrund == other.m_nHintergrund &&
           m_pBeschreibung == other.m_pBeschreibung && m_pGru == other.m_pGru;
}

bool CUnt::IsEqualElemente(const CUnt& other) const
{
    return GleicheElementListen(*this, other) && IsEqualZeilen(other) && GleicheRaumZeilen(*this, other);
}
