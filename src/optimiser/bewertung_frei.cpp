// The free-slot walk of a class: what it means for the class that its slot
// at the current slot c becomes free and a lesson moves to another slot.

#include <algorithm>

#include "model/kla.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/slotbewertung_helfer.h"

void CBewertung::RateFree(CKla& element, int optionen)
{
    const CTeileAuswahl teile(*this);
    Dimensionieren();
    m_pUnt = nullptr;
    if ((optionen & kLeeren) != 0) std::fill(m_aS.begin(), m_aS.end(), CSlotWert{});
    if ((optionen & kNurEigene) != 0) {
        for (int s = 0; s <= m_nN; ++s) {
            if (s != m_nStunde) Zelle(s).m_nWert = slotwert::kUnmoeglich;
        }
    }
    m_pElement = &element;
    DurchlaufInit('K');
    const bool doppel = Zustand().m_cModus == 'D';
    const CStpElSlot* eigen = Eintrag(m_nStunde);
    const bool eigenInnen = eigen != nullptr && (eigen->m_nZustand & elstunde::kInnen) != 0;
    const CArbeitsGewichte& g = m_G;
    m_nSumme = 0;
    for (int s = 1; s <= m_nN; ++s) {
        NaechsteStundeKern('K');
        if (s == m_nN) NaechsteStundeNachbarn();
        const CSlotWert& zelle = Zelle(s);
        if (zelle.m_nWert > slotwert::kGesperrt) {
            m_nSumme += zelle.m_nWert;
            continue;
        }
        m_nWert = zelle.m_nWert;
        const bool halbtag = HalbtagWieC();
        const bool tag = TagWieC();
        const int halbUnten = !halbtag && m_nH > 0 ? m_nH - 1 : m_nH;
        const int tagUnten = !halbtag && !tag ? m_nD - 1 : m_nD;
        const int tagOben = m_nD;
        const std::uint32_t r = m_pRec->m_nZustand;
        const std::uint8_t flags = m_pZr->m_nFlags;
        const auto speichern = [&]() { Speichern(m_nWert > slotwert::kAbbruch ? slotwert::kUnmoeglich : m_nWert); };
        if (s != m_nStunde) {
            if ((r & (elstunde::kMehrere | elstunde::kFixiert | elstunde::kGeschlossen)) != 0) {
                m_nWert = slotwert::kUnmoeglich;
                speichern();
                continue;
            }
            if (doppel && halbtag) m_nWert += g.m_nHohl;
            if (!HatUnt(m_pRec)) m_nWert += g.m_nOhneUnt;
            if (!doppel && (flags & CZrZeiten::kNachmittag) != 0 && (r & (elstunde::kDoppel1 | elstunde::kDoppel2)) != 0 &&
                HatUnt(m_pRec) && (m_pRec->m_pUnt->m_nFlags & CUnt::kNachmittagDoppel) != 0) {
                m_nWert += W(34);
            }
        }
        const bool rand = (flags & (CZrZeiten::kErsteHalbtag | CZrZeiten::kLetzteHalbtag)) != 0;
        if (halbtag && (s == m_nStunde - 1 || s == m_nStunde + 1) && !rand) {
            if (!eigenInnen) m_nWert += g.m_nHohl;
        } else if ((r & elstunde::kInnen) != 0 && (!doppel || (r & elstunde::kNaheRand) == 0 || g.m_bNachbarBelegt)) {
            m_nWert += g.m_nHohl;
        }
        const int max = element.m_nStdProTagMax;
        const int min = element.m_nStdProTagMin;
        if (tagOben > max) {
            m_nWert -= g.m_nTageszahl;
        } else if (tagUnten < min) {
            m_nWert += g.m_nTageszahlSkaliert;
        }
        if (m_nWunsch == 4) m_nWert += g.m_nBonus;
        if (m_nWunsch == 5) m_nWert += 2 * g.m_nBonus;
        if (m_nWunsch == 6) m_nWert += g.m_nStarkBonus;
        if (halbUnten <= 1) {
            if (m_nCodeKomb == 4) m_nWert += g.m_nTagBonus;
            if (m_nCodeKomb == 5) m_nWert += 2 * g.m_nTagBonus;
            if (m_nCodeKomb == 6) m_nWert += g.m_nTagBonusStark;
        }
        if ((r & elstunde::kNachMittag) != 0) m_nWert += g.m_nMittagBonus;
        const int mittag = static_cast<std::int16_t>(m_pZr->m_nWert3);
        if (mittag != 0 && m_nWunsch <= 3 && m_nH != 0 && m_nH != m_nD) m_nWert -= mittag;
        // Gap: the break rule of the first period of a half-day runs here
        // once the controller's break option exists.
        speichern();
    }
}
