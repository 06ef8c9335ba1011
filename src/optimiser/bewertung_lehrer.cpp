// The pass of a teacher: its working weights and the teacher and occupancy
// rules of one slot (collisions, tolerated sharing, gaps, block excess, the
// last morning period, rest time).

#include <cstdlib>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/slotbewertung_helfer.h"

namespace {

constexpr int kLeFreiBeiC = 1500;
constexpr int kLeDoppelTeilung = 256;

int LeDoppelt(int wert, std::uint8_t optionen, std::uint8_t bit) { return (optionen & bit) != 0 ? 2 * wert : wert; }

}  // namespace

void CBewertung::Durchlauf(CLe& element)
{
    if (Opt().TestZeichen(39) == 'B') {
        LehrerDurchlaufAlt(element);
        return;
    }
    ElementDurchlauf(element);
}

void CBewertung::LehrerDurchlaufAlt(CLe& element)
{
    m_bAlt = true;
    ElementDurchlauf(element);
    m_bAlt = false;
}

void CBewertung::ElementDurchlauf(CLe& element)
{
    if ((element.m_Planung.m_nOptFlags & CStpElPlanung::kUeberspringen) != 0) return;
    m_nSumme = 0;
    m_pElement = &element;
    DurchlaufInit('L');
    const COptimierung& opt = Opt();
    const bool ort = (element.m_Planung.m_nBewOptionen & CStpElPlanung::kOrt) != 0;
    for (int s = 1; s <= m_nN; ++s) {
        NaechsteStundeKern('L');
        m_nWert = Zelle(s).m_nWert;
        AddCost(s, m_nHalbKosten, kGrundElement);
        if (m_nWert > slotwert::kAbbruch) {
            if (s == m_nN) NaechsteStundeNachbarn();
            Speichern(slotwert::kUnmoeglich);
            continue;
        }
        NaechsteStundeNachbarn();
        if (opt.m_bSlotBewertung != 0 && opt.m_nSchlechtModus == 1) MerkeTauschKandidat(m_pRec->m_pUnt, s);
        ZaehlerVorschau();
        Melden(0, m_nWert, 1);
        if (ort && (m_pZr->m_nFlags & CZrZeiten::kErsteHalbtag) != 0 && opt.m_bAussenHalbtag) OrtHalbtag();
        if (m_nWert > slotwert::kAbbruch) {
            Speichern(slotwert::kUnmoeglich);
            continue;
        }
        LehrerRegeln();
        if (m_nWert > slotwert::kAbbruch) {
            Speichern(slotwert::kUnmoeglich);
            continue;
        }
        Schlussregeln();
        Speichern(m_nWert > slotwert::kAbbruch ? slotwert::kUnmoeglich : m_nWert);
    }
}

void CBewertung::LehrerGewichte(int a)
{
    const COptimierung& opt = Opt();
    const std::uint8_t o = m_pElement->m_Planung.m_nLeOptionen;
    CArbeitsGewichte& g = m_G;
    g.m_nTageszahl = LeDoppelt(W(24), o, CStpElPlanung::kLeTageszahl);
    g.m_nTageszahlSkaliert = LeDoppelt(a * W(24) / 256, o, CStpElPlanung::kLeTageszahl);
    g.m_nMittag = LeDoppelt(W(25), o, CStpElPlanung::kLeMittag);
    g.m_nMittagBonus = LeDoppelt(a * (W(25) / 2) / 256, o, CStpElPlanung::kLeMittag);
    g.m_nWunschKosten = W(22) / 4;
    g.m_nBonus = a * (W(22) / 4) / 256;
    g.m_nStarkBonus = 3 * g.m_nBonus;
    g.m_nTagBonus = W(22) / 8;
    g.m_nTagBonusStark = 3 * (W(22) / 8);
    g.m_nFolge = W(26);
    g.m_nFolgeViertel = W(26) / 4;
    g.m_nHohl = LeDoppelt(a * W(23) / 256, o, CStpElPlanung::kLeHohl);
    g.m_nDoppelHohl = LeDoppelt(W(20), o, CStpElPlanung::kLeHohl);
    g.m_nEinzel = a * W(21) / 256;
    g.m_nEinzelWunsch = g.m_nEinzel + (m_nLeTagKosten2 + m_nLeTagKosten3) / 4;
    g.m_nBlock = LeDoppelt(W(27), o, CStpElPlanung::kLeBlock);
    g.m_nRast = W(32);
    if (opt.m_bSlotBewertung != 0) m_nKollisionsKosten = slotwert::kUnmoeglich;
    const bool hart = !Setzen() || opt.m_bEntfernen || opt.m_bStreng;
    g.m_nKollision = hart ? slotwert::kUnmoeglich : m_nKollisionsKosten;
}

void CBewertung::LehrerRegeln()
{
    const COptimierung& opt = Opt();
    if (!BelegtRegel()) {
        const bool zu = AddCost(m_nS, m_G.m_nKollision, kGrundElement);
        if (!zu && Setzen() && opt.m_nBlockLaenge > 2 &&
            (m_pRec->m_nZustand & (elstunde::kFixiert | elstunde::kGeschlossen)) != 0) {
            AddCost(m_nS, slotwert::kUnmoeglich, kGrundElement);
        }
    }
    Melden(57, m_nWert, 0);
    if (m_nWert > slotwert::kAbbruch) return;
    LehrerHohlRegel();
    Melden(48, m_nWert, 0);
    m_nWert += static_cast<int>((m_pRec->m_nZustand >> elstunde::kBlockShift) & 0x3) * m_G.m_nBlock;
    Melden(58, m_nWert, 0);
    const auto letzteVormittag = [](const CZrStunde* zr) {
        return zr != nullptr && (zr->m_nFlags & CZrZeiten::kLetzteHalbtag) != 0 &&
               (zr->m_nFlags & CZrZeiten::kVormittag) != 0;
    };
    if (letzteVormittag(m_pZr)) {
        int k = m_pElement->m_Planung.m_nLetzteVormittag;
        if (!Setzen() && HatUnt(m_pRecC) && letzteVormittag(m_pZrC) && k > 0) --k;
        const int m = opt.m_nLetzteMorgenMax;
        int frei = 0;
        int belegt = 0;
        if (k < m) {
            frei = belegt = -((m - k) * W(31) / 4);
        } else {
            belegt = (k - m) * W(31);
            frei = belegt + W(31);
        }
        m_nWert += HatUnt(m_pRec) ? belegt : frei;
    }
    if ((m_pRec->m_nZustand & elstunde::kGrenze) != 0) m_nWert += m_G.m_nRast;
    Melden(0, m_nWert, 1);
    if ((m_pElement->m_Planung.m_nBewOptionen & CStpElPlanung::kFachfolge) != 0) {
        const char eigen = m_pUnt->m_cFolgeLe;
        FachfolgeRegel(eigen, m_pVorUnt->m_cFolgeLe, m_pVorRec, m_pVorUnt);
        FachfolgeRegel(eigen, m_pNachUnt->m_cFolgeLe, m_pNachRec, m_pNachUnt);
        Melden(42, m_nWert, 0);
    }
}

bool CBewertung::BelegtRegel()
{
    const COptimierung& opt = Opt();
    if ((m_pUnt->m_nFlags & CUnt::kHalbeStunde) != 0 && opt.m_bSlotBewertung == 0) {
        HalbstundenRegel();
        return true;
    }
    CStpElSlot& r = *m_pRec;
    if (!Setzen() && r.m_pUnt == m_pUnt) {
        if (m_pUnt->m_pZeitbereich != AktuellesSchuljahr().m_pAktuellerBereich) return true;
        if ((r.m_nZustand & elstunde::kMehrere) != 0) {
            CUntAnStunde lessons;
            m_pElement->GetUntAnStunde(lessons, m_nS);
            if (lessons.GetAnzahl() < 2) r.m_nZustand &= ~elstunde::kMehrere;
        }
        if ((r.m_nZustand & elstunde::kMehrere) == 0) return true;
    }
    // A free slot holds no several lessons; written only when marked, as
    // the slot may be read by other threads' evaluations.
    if (r.m_pUnt == nullptr && (r.m_nZustand & elstunde::kMehrere) != 0) r.m_nZustand &= ~elstunde::kMehrere;
    if ((r.m_nZustand & (elstunde::kMehrere | elstunde::kFixiert | elstunde::kGeschlossen)) != 0) return false;
    if (r.m_pUnt != nullptr && r.m_pUnt != m_pUnt) {
        CUnt& andere = *r.m_pUnt;
        if (Setzen() || m_nS == m_nStunde ||
            (andere.m_pZeitbereich != nullptr && (andere.m_pZeitbereich->m_wFlags & 0x100) != 0)) {
            return false;
        }
        if (!m_pUnt->OverlapsDates(&andere, 0)) return true;
        PartnerPruefung(andere);
        return true;
    }
    if (r.m_pUnt == nullptr && m_nS == m_nStunde) m_nWert += kLeFreiBeiC;
    return true;
}

int CBewertung::PartnerPruefung(CUnt& partner)
{
    COptimierung& opt = Opt();
    const auto verbieten = [this]() {
        m_nWert = slotwert::kUnmoeglich;
        return 2;
    };
    if (m_pUnt->m_apKla.empty()) return verbieten();
    // The partner's own class-sharing test: every class of the partner may
    // hold the current lesson beside it.
    bool teilbar = !partner.m_apKla.empty();
    for (const CKla* kla : partner.m_apKla) {
        if (kla == nullptr || !kla->KannStundeBelegen(m_nS, m_pUnt)) teilbar = false;
    }
    if (teilbar) return 4;
    if (opt.m_nSchlechtModus != 1 || (opt.m_nOptionen & COptimierung::kOptKlassenTausch) == 0) return verbieten();
    if (opt.m_apTeilung.size() <= static_cast<std::size_t>(m_nN)) opt.m_apTeilung.assign(static_cast<std::size_t>(m_nN) + 1, nullptr);
    auto tabelle = [&opt](int stunde) -> CUnt*& { return opt.m_apTeilung[static_cast<std::size_t>(stunde)]; };
    int ergebnis = 4;
    const char modus = Zustand().m_cModus;
    if (partner.m_apKla.empty() || partner.m_apKla.size() > m_pUnt->m_apKla.size() ||
        (m_pRec->m_nZustand & elstunde::kLeKollision) != 0) {
        ergebnis = 2;
    } else if (tabelle(m_nS) != nullptr) {
        ergebnis = tabelle(m_nS) == &partner ? 4 : 2;
    } else {
        CKla* kla = partner.m_apKla.front();
        const CStpElSlot* kRec = kla != nullptr ? kla->m_aSlots.GetSlot(m_nS) : nullptr;
        const std::uint32_t kWort = kRec != nullptr ? kRec->m_nZustand : 0;
        const std::uint8_t zelleC = m_nStunde > 0 ? Zelle(m_nStunde).m_nFlags : 0;
        const bool doppelC = (zelleC & (CSlotWert::kErsteStunde | CSlotWert::kZweiteStunde)) != 0;
        if (modus == 'D' && doppelC) {
            const bool erste = (zelleC & CSlotWert::kErsteStunde) != 0;
            const int andere = erste ? m_nS + 1 : m_nS - 1;
            const std::uint32_t eigeneBit = erste ? elstunde::kDoppel2 : elstunde::kDoppel1;
            const CStpElSlot* aRec = kla != nullptr ? kla->m_aSlots.GetSlot(andere) : nullptr;
            if (andere < 1 || andere > m_nN || (tabelle(andere) != nullptr && tabelle(andere) != &partner) ||
                (kWort & eigeneBit) != 0) {
                ergebnis = 2;
            } else if (aRec != nullptr && (aRec->m_nZustand & (elstunde::kDoppel1 | elstunde::kDoppel2)) != 0 &&
                       aRec->m_pUnt != (kRec != nullptr ? kRec->m_pUnt : nullptr)) {
                ergebnis = 2;
            } else {
                tabelle(andere) = &partner;
                const int ersteStunde = erste ? m_nS : andere;
                const int zweiteStunde = erste ? andere : m_nS;
                Zelle(ersteStunde).m_nFlags |= CSlotWert::kTeilung | CSlotWert::kPartner;
                CSlotWert& zweite = Zelle(zweiteStunde);
                zweite.m_nFlags = static_cast<std::uint8_t>((zweite.m_nFlags | CSlotWert::kPartner) & ~CSlotWert::kTeilung);
                Zelle(andere).m_nWert = slotwert::kUnmoeglich;
                ergebnis = 1;
                Zelle(m_nS).m_nFlags |= CSlotWert::kTeilung;
            }
        } else if ((kWort & (elstunde::kDoppel1 | elstunde::kDoppel2)) != 0) {
            if (modus == 'D') {
                ergebnis = 2;
            } else {
                m_nWert += kLeDoppelTeilung;
                ergebnis = 1;
                Zelle(m_nS).m_nFlags |= CSlotWert::kTeilung;
            }
        } else {
            ergebnis = 1;
            Zelle(m_nS).m_nFlags |= CSlotWert::kTeilung;
        }
    }
    if (ergebnis == 2 || (m_pRec->m_nZustand & elstunde::kMehrere) != 0) return verbieten();
    if (ergebnis == 1) {
        m_nWert += partner.m_OptDaten.m_nTeilungsKosten;
        tabelle(m_nS) = &partner;
    }
    return ergebnis;
}

void CBewertung::LehrerHohlRegel()
{
    const auto* le = static_cast<const CLe*>(m_pElement);
    const auto hohl = [](const CStpElSlot* eintrag) {
        return eintrag != nullptr ? static_cast<int>((eintrag->m_nZustand >> elstunde::kHohlShift) & 0xF) : 0;
    };
    int g = hohl(m_pRec);
    const int c = m_nStunde > 0 ? hohl(m_pRecC) : 0;
    int f = le->m_Planung.m_nFreiOhneHohl;
    if (g == 0) {
        if (m_pNachRec != nullptr && m_pNachRec->m_pUnt == nullptr) m_nWert -= m_G.m_nDoppelHohl;
        if (m_pVorRec != nullptr && m_pVorRec->m_pUnt == nullptr) m_nWert -= m_G.m_nDoppelHohl;
    } else if (g >= 3) {
        m_nWert += m_G.m_nDoppelHohl;
    }
    if (!HatUnt(m_pRec)) {
        if (m_nStunde > 0 && GleicherHalbtag(m_nS, m_nStunde) && !Setzen()) {
            const int perioden = m_pZrC != nullptr ? std::abs(m_pZr->m_nPeriode - m_pZrC->m_nPeriode) : 0;
            if (m_nH == 1) {
                g = c;
            } else if (std::abs(m_nS - m_nStunde) == 1) {
                if (g == 0 && c > 0 && f > 0) {
                    --f;
                } else if (g == 1) {
                    ++f;
                    g = c + 1;
                }
            } else if (c != 0 && g != 0 && perioden == g) {
                f += g;
                g += c;
            } else {
                f += g - c;
            }
        } else {
            f += g - c;
        }
    }
    int kosten = 0;
    if (f > le->m_nHohlMax) {
        kosten = (f - le->m_nHohlMax) * m_G.m_nHohl * g;
    } else if (f < le->m_nHohlMin) {
        kosten = (le->m_nHohlMin - f) * m_G.m_nHohl;
    }
    if (Zustand().m_cModus == 'D' && m_nS != m_nStunde && m_nStunde > 0 &&
        (Zelle(m_nStunde).m_nFlags & (CSlotWert::kErsteStunde | CSlotWert::kZweiteStunde)) != 0) {
        kosten /= 2;
    }
    m_nWert += kosten;
}
