#pragma once
// The small helpers that the evaluation's rules call at every slot, inline
// for the files that define the evaluation's passes.

#include "model/stpel.h"
#include "model/zeitraster.h"
#include "optimiser/slotbewertung.h"

inline const CZrStunde* CBewertung::Zr(int stunde) const { return Raster().GetStunde(stunde); }

inline CStpElSlot* CBewertung::Eintrag(int stunde) const
{
    return m_pElement != nullptr ? m_pElement->m_aSlots.GetSlot(stunde) : nullptr;
}

inline CUnt* CBewertung::UntAn(const CStpElSlot* eintrag) const
{
    return eintrag != nullptr && eintrag->m_pUnt != nullptr ? eintrag->m_pUnt : m_pLeer;
}

inline bool CBewertung::HatUnt(const CStpElSlot* eintrag) const
{
    return eintrag != nullptr && eintrag->m_pUnt != nullptr;
}

inline bool CBewertung::Setzen() const
{
    // COptimierung::kPlanungSetzen
    constexpr std::uint8_t kSetzen = 2;
    return Planung() == kSetzen;
}

inline bool CBewertung::GleicherHalbtag(int a, int b) const
{
    const CZrStunde* za = Zr(a);
    const CZrStunde* zb = Zr(b);
    return za != nullptr && zb != nullptr && za->m_nHalbtag == zb->m_nHalbtag;
}

inline bool CBewertung::GleicherTag(int a, int b) const
{
    const CZrStunde* za = Zr(a);
    const CZrStunde* zb = Zr(b);
    return za != nullptr && zb != nullptr && za->m_nTag == zb->m_nTag;
}

inline bool CBewertung::HalbtagWieC() const
{
    return m_pZr != nullptr && m_pZrC != nullptr && m_pZr->m_nHalbtag == m_pZrC->m_nHalbtag;
}

inline bool CBewertung::TagWieC() const
{
    return m_pZr != nullptr && m_pZrC != nullptr && m_pZr->m_nTag == m_pZrC->m_nTag;
}

inline void CBewertung::Melden(int grund, int wert, int flags) const
{
    // During a run no diagnosis is registered: nothing to report.
    if (m_ppHaken != nullptr && *m_ppHaken == nullptr) return;
    MeldenAnHaken(grund, wert, flags);
}

inline void CBewertung::NaechsteStundeKern(char art)
{
    // The walk's element is the one whose records were found when it
    // started, unless a rule walked another meanwhile.
    if (m_pElement != m_pWegElement || (m_pElement != nullptr && m_pElement->m_aSlots.data() != m_pWegSlots)) WegMerken();
    const int s = ++m_nS;
    const CZrStunde* zr = s >= 1 && s <= m_nWegZr ? m_pWegZr + (s - 1) : nullptr;
    m_pZr = zr;
    m_nWunsch = m_pElement->m_Zeitwunsch.Get(s);
    if ((zr->m_nFlags & CZrZeiten::kErsteHalbtag) != 0) HalbtagBeginn(art);
    m_pRec = s >= 0 && static_cast<std::size_t>(s) < m_nWegSlots ? m_pWegSlots + s : nullptr;
}
