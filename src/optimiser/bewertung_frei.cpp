// The free-slot walk of a class: what it means for the class that its slot
// at the current slot c becomes free and a lesson moves to another slot.

#include <algorithm>

#include "base/tageswerte.h"
#include "model/kla.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/freiweg.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/slotbewertung_helfer.h"

void CBewertung::RateFree(CKla& element, int optionen) { RateFree(element, optionen, nullptr, nullptr); }

void CBewertung::RateFree(CKla& element, int optionen, CFreiWeg* weg, const CSlotZeile* basis)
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
    const CZrStunde* const zrC = m_pZrC;
    const CArbeitsGewichte& g = m_G;
    const int max = element.m_nStdProTagMax;
    const int min = element.m_nStdProTagMin;
    m_nSumme = 0;
    // The slot s, from the walk's records at s.
    const auto rate = [&](int s, const CFreiWeg::CSlot& slot) {
        CSlotWert& zelle = Zelle(s);
        if (zelle.m_nWert > slotwert::kGesperrt) {
            m_nSumme += zelle.m_nWert;
            return;
        }
        m_nWert = zelle.m_nWert;
        const bool halbtag = zrC != nullptr && slot.m_pZr->m_nHalbtag == zrC->m_nHalbtag;
        const bool tag = zrC != nullptr && slot.m_pZr->m_nTag == zrC->m_nTag;
        const int halbUnten = !halbtag && slot.m_nH > 0 ? slot.m_nH - 1 : slot.m_nH;
        const int tagUnten = !halbtag && !tag ? slot.m_nD - 1 : slot.m_nD;
        const int tagOben = slot.m_nD;
        const std::uint32_t r = slot.m_nZustand;
        const std::uint8_t flags = slot.m_pZr->m_nFlags;
        const auto speichern = [&]() {
            const int wert = m_nWert > slotwert::kAbbruch ? slotwert::kUnmoeglich : m_nWert;
            zelle.m_nWert = wert;
            m_nSumme += wert;
        };
        if (s != m_nStunde) {
            if ((r & (elstunde::kMehrere | elstunde::kFixiert | elstunde::kGeschlossen)) != 0) {
                m_nWert = slotwert::kUnmoeglich;
                speichern();
                return;
            }
            if (doppel && halbtag) m_nWert += g.m_nHohl;
            if (!slot.m_bUnt) m_nWert += g.m_nOhneUnt;
            if (!doppel && (flags & CZrZeiten::kNachmittag) != 0 && (r & (elstunde::kDoppel1 | elstunde::kDoppel2)) != 0 &&
                slot.m_bNachmittagDoppel) {
                m_nWert += W(34);
            }
        }
        const bool rand = (flags & (CZrZeiten::kErsteHalbtag | CZrZeiten::kLetzteHalbtag)) != 0;
        if (halbtag && (s == m_nStunde - 1 || s == m_nStunde + 1) && !rand) {
            if (!eigenInnen) m_nWert += g.m_nHohl;
        } else if ((r & elstunde::kInnen) != 0 && (!doppel || (r & elstunde::kNaheRand) == 0 || g.m_bNachbarBelegt)) {
            m_nWert += g.m_nHohl;
        }
        if (tagOben > max) {
            m_nWert -= g.m_nTageszahl;
        } else if (tagUnten < min) {
            m_nWert += g.m_nTageszahlSkaliert;
        }
        if (slot.m_nWunsch == 4) m_nWert += g.m_nBonus;
        if (slot.m_nWunsch == 5) m_nWert += 2 * g.m_nBonus;
        if (slot.m_nWunsch == 6) m_nWert += g.m_nStarkBonus;
        if (halbUnten <= 1) {
            if (slot.m_nCodeKomb == 4) m_nWert += g.m_nTagBonus;
            if (slot.m_nCodeKomb == 5) m_nWert += 2 * g.m_nTagBonus;
            if (slot.m_nCodeKomb == 6) m_nWert += g.m_nTagBonusStark;
        }
        if ((r & elstunde::kNachMittag) != 0) m_nWert += g.m_nMittagBonus;
        // The lunch value of the slot is read afresh: the lunch load changes it.
        const int mittag = static_cast<std::int16_t>(slot.m_pZr->m_nWert3);
        if (mittag != 0 && slot.m_nWunsch <= 3 && slot.m_nH != 0 && slot.m_nH != slot.m_nD) m_nWert -= mittag;
        // Gap: no rule: the half-day's first-period break rule waits for a break option the controller's fields do not have.
        speichern();
    };
    // A recording diagnosis sees the walk itself.
    const bool aufzeichnen = Aufzeichnung() != nullptr;
    if (weg != nullptr && weg->m_pKla == &element && !aufzeichnen) {
        const CFreiWeg::CGewichte gewichte{g.m_nHohl,      g.m_nOhneUnt,     W(34),           g.m_nTageszahl,
                                           g.m_nTageszahlSkaliert, g.m_nBonus, g.m_nStarkBonus, g.m_nTagBonus,
                                           g.m_nTagBonusStark, g.m_nMittagBonus, doppel ? 1 : 0,  max,
                                           min};
        if (!weg->m_bAnteile || weg->m_aGewichte != gewichte) {
            // What a slot on another day than c adds, whatever c is: it is not
            // in c's half-day or day, not c and not beside c.
            for (std::size_t s = 1; s < weg->m_aSlots.size(); ++s) {
                CFreiWeg::CSlot& slot = weg->m_aSlots[s];
                const std::uint32_t r = slot.m_nZustand;
                slot.m_bZu = (r & (elstunde::kMehrere | elstunde::kFixiert | elstunde::kGeschlossen)) != 0;
                int anteil = 0;
                if (!slot.m_bUnt) anteil += g.m_nOhneUnt;
                if (!doppel && (slot.m_pZr->m_nFlags & CZrZeiten::kNachmittag) != 0 &&
                    (r & (elstunde::kDoppel1 | elstunde::kDoppel2)) != 0 && slot.m_bNachmittagDoppel) {
                    anteil += W(34);
                }
                if (slot.m_nD > max) {
                    anteil -= g.m_nTageszahl;
                } else if (slot.m_nD - 1 < min) {
                    anteil += g.m_nTageszahlSkaliert;
                }
                if (slot.m_nWunsch == 4) anteil += g.m_nBonus;
                if (slot.m_nWunsch == 5) anteil += 2 * g.m_nBonus;
                if (slot.m_nWunsch == 6) anteil += g.m_nStarkBonus;
                if ((slot.m_nH > 0 ? slot.m_nH - 1 : slot.m_nH) <= 1) {
                    if (slot.m_nCodeKomb == 4) anteil += g.m_nTagBonus;
                    if (slot.m_nCodeKomb == 5) anteil += 2 * g.m_nTagBonus;
                    if (slot.m_nCodeKomb == 6) anteil += g.m_nTagBonusStark;
                }
                if ((r & elstunde::kNachMittag) != 0) anteil += g.m_nMittagBonus;
                const bool innen = (r & elstunde::kInnen) != 0;
                const bool innenImmer = innen && (!doppel || (r & elstunde::kNaheRand) == 0);
                slot.m_aAnteil[0] = anteil + (innenImmer ? g.m_nHohl : 0);
                slot.m_aAnteil[1] = anteil + (innen ? g.m_nHohl : 0);
                slot.m_bMittag = slot.m_nWunsch <= 3 && slot.m_nH != 0 && slot.m_nH != slot.m_nD;
            }
            weg->m_aGewichte = gewichte;
            weg->m_bAnteile = true;
        }
        const std::size_t nachbar = g.m_bNachbarBelegt ? 1 : 0;
        const int tagC = zrC != nullptr ? zrC->m_nTag : -1;
        const bool tagBekannt = weg->m_bTageFolgen && tagC > 0 && static_cast<std::size_t>(tagC) < weg->m_aTagVon.size() &&
                                weg->m_aTagVon[static_cast<std::size_t>(tagC)] > 0;
        const int von = tagBekannt ? weg->m_aTagVon[static_cast<std::size_t>(tagC)] : 0;
        const int bis = tagBekannt ? weg->m_aTagBis[static_cast<std::size_t>(tagC)] : 0;
        // The row holds the base row's cells outside c's day.
        const auto wieBasis = [&]() {
            const auto gleich = [](const CSlotWert& a, const CSlotWert& b) {
                return a.m_nWert == b.m_nWert && a.m_nFlags == b.m_nFlags;
            };
            return basis->size() == m_aS.size() &&
                   std::equal(m_aS.begin() + 1, m_aS.begin() + von, basis->begin() + 1, gleich) &&
                   std::equal(m_aS.begin() + bis + 1, m_aS.end(), basis->begin() + bis + 1, gleich);
        };
        if (basis != nullptr && optionen == 0 && tagBekannt && wieBasis()) {
            // The row starts as the base row: the other days' cells are those
            // of every row with the same neighbour bit.
            CFreiWeg::CBasisZeile& b = weg->m_aBasis[nachbar];
            const std::size_t tage = weg->m_aTagVon.size();
            if (!b.m_bFertig) {
                b.m_aZellen.assign(basis->begin(), basis->end());
                b.m_aTagSumme.assign(tage, 0);
                b.m_aTagLetzter.assign(tage, 0);
                b.m_aTagGerechnet.assign(tage, 0);
                b.m_nSumme = 0;
                for (int s = 1; s <= m_nN; ++s) {
                    const CFreiWeg::CSlot& slot = weg->m_aSlots[static_cast<std::size_t>(s)];
                    const auto t = static_cast<std::size_t>(slot.m_nTag);
                    CSlotWert& zelle = b.m_aZellen[static_cast<std::size_t>(s)];
                    if (zelle.m_nWert <= slotwert::kGesperrt) {
                        int roh = slotwert::kUnmoeglich;
                        if (!slot.m_bZu) {
                            roh = zelle.m_nWert + slot.m_aAnteil[nachbar];
                            if (slot.m_bMittag) roh -= static_cast<std::int16_t>(slot.m_pZr->m_nWert3);
                        }
                        zelle.m_nWert = roh > slotwert::kAbbruch ? slotwert::kUnmoeglich : roh;
                        b.m_aTagLetzter[t] = roh;
                        b.m_aTagGerechnet[t] = 1;
                    }
                    b.m_aTagSumme[t] += zelle.m_nWert;
                    b.m_nSumme += zelle.m_nWert;
                }
                b.m_bFertig = true;
            }
            std::copy(b.m_aZellen.begin() + 1, b.m_aZellen.begin() + von, m_aS.begin() + 1);
            std::copy(b.m_aZellen.begin() + bis + 1, b.m_aZellen.begin() + m_nN + 1, m_aS.begin() + bis + 1);
            m_nSumme = b.m_nSumme - b.m_aTagSumme[static_cast<std::size_t>(tagC)];
            bool gerechnet = false;
            for (int s = von; s <= bis; ++s) {
                if (Zelle(s).m_nWert <= slotwert::kGesperrt) gerechnet = true;
                rate(s, weg->m_aSlots[static_cast<std::size_t>(s)]);
            }
            // The running score of the last slot rated in the walk's order.
            for (std::size_t t = tage; t-- > 1;) {
                if (static_cast<int>(t) == tagC) {
                    if (gerechnet) break;
                } else if (b.m_aTagGerechnet[t] != 0) {
                    m_nWert = b.m_aTagLetzter[t];
                    break;
                }
            }
        } else {
        // Held in locals: the stores into the row need not reload them.
        CSlotWert* const zellen = m_aS.data();
        const CFreiWeg::CSlot* const slots = weg->m_aSlots.data();
        int summe = m_nSumme;
        int wert = m_nWert;
        for (int s = 1; s <= m_nN; ++s) {
            const CFreiWeg::CSlot& slot = slots[s];
            if (s == m_nStunde || slot.m_nTag == tagC) {
                m_nSumme = summe;
                m_nWert = wert;
                rate(s, slot);
                summe = m_nSumme;
                wert = m_nWert;
                continue;
            }
            CSlotWert& zelle = zellen[s];
            if (zelle.m_nWert > slotwert::kGesperrt) {
                summe += zelle.m_nWert;
                continue;
            }
            if (slot.m_bZu) {
                wert = slotwert::kUnmoeglich;
            } else {
                wert = zelle.m_nWert + slot.m_aAnteil[nachbar];
                if (slot.m_bMittag) wert -= static_cast<std::int16_t>(slot.m_pZr->m_nWert3);
            }
            const int gespeichert = wert > slotwert::kAbbruch ? slotwert::kUnmoeglich : wert;
            zelle.m_nWert = gespeichert;
            summe += gespeichert;
        }
        m_nSumme = summe;
        m_nWert = wert;
        }
        // The walk's state after its last slot, as the walk leaves it.
        const CFreiWeg::CEnde& e = weg->m_Ende;
        m_nS = m_nN;
        m_pZr = e.m_pZr;
        m_pRec = e.m_pRec;
        m_pVorRec = e.m_pVorRec;
        m_pNachRec = e.m_pNachRec;
        m_pVorUnt = e.m_pVorUnt;
        m_pSUnt = e.m_pSUnt;
        m_pNachUnt = e.m_pNachUnt;
        m_nWunsch = e.m_nWunsch;
        m_nTag = e.m_nTag;
        // The day word is read afresh: putting a column back marks its day
        // as changed.
        m_nTagWort = m_pKlaLe != nullptr && m_nTag < CTagesWerte::kWochentage
                         ? m_pKlaLe->m_TagesWerte.m_Tag[static_cast<std::size_t>(m_nTag)]
                         : 0;
        m_nD = e.m_nD;
        m_nH = e.m_nH;
        m_nCodeHalb = e.m_nCodeHalb;
        m_nCodeTag = e.m_nCodeTag;
        m_nCodeKomb = e.m_nCodeKomb;
        m_nHalbKosten = e.m_nHalbKosten;
        return;
    }
    const bool merken = weg != nullptr && !aufzeichnen;
    if (merken) {
        weg->Vergessen();
        weg->m_aSlots.resize(static_cast<std::size_t>(m_nN) + 1);
    }
    for (int s = 1; s <= m_nN; ++s) {
        NaechsteStundeKern('K');
        if (s == m_nN) NaechsteStundeNachbarn();
        const bool unt = HatUnt(m_pRec);
        CFreiWeg::CSlot slot;
        slot.m_pZr = m_pZr;
        slot.m_nTag = m_pZr->m_nTag;
        slot.m_nZustand = m_pRec->m_nZustand;
        slot.m_nWunsch = m_nWunsch;
        slot.m_nD = m_nD;
        slot.m_nH = m_nH;
        slot.m_nCodeKomb = m_nCodeKomb;
        slot.m_bUnt = unt;
        slot.m_bNachmittagDoppel = unt && (m_pRec->m_pUnt->m_nFlags & CUnt::kNachmittagDoppel) != 0;
        if (merken) weg->m_aSlots[static_cast<std::size_t>(s)] = slot;
        rate(s, slot);
    }
    if (merken) {
        // The days' slot ranges, where each day's slots follow each other.
        weg->m_bTageFolgen = true;
        weg->m_aTagVon.assign(1, 0);
        weg->m_aTagBis.assign(1, 0);
        int tag = 0;
        for (int s = 1; s <= m_nN && weg->m_bTageFolgen; ++s) {
            const int t = weg->m_aSlots[static_cast<std::size_t>(s)].m_nTag;
            if (t == tag) {
                weg->m_aTagBis[static_cast<std::size_t>(t)] = s;
                continue;
            }
            if (t <= 0 || (static_cast<std::size_t>(t) < weg->m_aTagVon.size() && weg->m_aTagVon[static_cast<std::size_t>(t)] != 0)) {
                weg->m_bTageFolgen = false;
                break;
            }
            if (weg->m_aTagVon.size() <= static_cast<std::size_t>(t)) {
                weg->m_aTagVon.resize(static_cast<std::size_t>(t) + 1, 0);
                weg->m_aTagBis.resize(static_cast<std::size_t>(t) + 1, 0);
            }
            weg->m_aTagVon[static_cast<std::size_t>(t)] = s;
            weg->m_aTagBis[static_cast<std::size_t>(t)] = s;
            tag = t;
        }
        weg->m_Ende = CFreiWeg::CEnde{m_pZr,     m_pRec,  m_pVorRec,  m_pNachRec,  m_pVorUnt, m_pSUnt,
                                      m_pNachUnt, m_nWunsch, m_nTag,  m_nD,      m_nH,
                                      m_nCodeHalb, m_nCodeTag, m_nCodeKomb, m_nHalbKosten};
        weg->m_pKla = &element;
    }
}
