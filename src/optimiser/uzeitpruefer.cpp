#include "optimiser/uzeitpruefer.h"

#include <algorithm>
#include <utility>

#include "base/programm.h"
#include "base/tageswerte.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/planungszustand.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untplansatz.h"
#include "model/untraumzeile.h"
#include "model/untschueler.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/stpliste.h"
#include "optimiser/stprechner.h"

namespace {

bool PrueferIstKlasse(char art) { return art == 'K' || art == 'T'; }

// Two lessons' group characters let them share a class slot: two equal
// digits, or two different characters above '9'.
bool PrueferGruppenErlaubt(char a, char b)
{
    if (a <= '0' || b <= '0') return false;
    const bool zifferA = a <= '9';
    const bool zifferB = b <= '9';
    if (zifferA && zifferB) return a == b;
    return !zifferA && !zifferB && a != b;
}

// Two half placements of opposite halves share a slot.
bool PrueferHaelften(const CUntStd* a, const CUntStd* b)
{
    if (a == nullptr || b == nullptr) return false;
    const auto haelfte = [](const CUntStd* std) { return std->m_nFlags & CUntStd::kHaelften; };
    return haelfte(a) != 0 && haelfte(b) != 0 && haelfte(a) != haelfte(b) && haelfte(a) != CUntStd::kHaelften &&
           haelfte(b) != CUntStd::kHaelften;
}

// A record without lesson is free for the element: a class of a divided
// class also in its group, a student also at its class.
bool PrueferFrei(const CStpEl& element, int stunde)
{
    if (element.m_cArt == 'T') return element.IsStundeFrei(stunde);
    if (element.m_cArt == 'K' && static_cast<const CKla&>(element).m_pGruppenTabelle != nullptr) return element.IsStundeFrei(stunde);
    return true;
}

}  // namespace

CUzeitPruefer& TheUzeitPruefer() { return TheOptKontext().Teil<CUzeitPruefer>(); }

void CUzeitPruefer::Reset() { *this = CUzeitPruefer(); }

void CUzeitPruefer::Init(CStpEl* element, CUnt& unt, int stunde, CUntStd* std, CUntRaumZeile* zeile, int flags)
{
    m_pElement = element;
    m_cArt = element != nullptr ? element->m_cArt : ' ';
    m_nStunde = stunde;
    m_pUnt = &unt;
    m_pStd = std != nullptr ? std : unt.GetStd(stunde);
    m_pZeile = zeile;
    m_nFlags = flags;
    m_pZr = TheZeitraster().GetStunde(stunde);
    m_pSlot = element != nullptr ? element->m_aSlots.GetSlot(stunde) : nullptr;
    m_pTag = nullptr;
    if (element != nullptr && m_cArt != 'R' && m_pZr != nullptr) {
        if (CTagesWerte* werte = element->GetTagesWerteZumAendern()) {
            if (m_pZr->m_nTag < CTagesWerte::kWochentage) m_pTag = &werte->m_Tag[m_pZr->m_nTag];
        }
    }
    if (m_pSlot == nullptr) m_pElement = nullptr;
}

void CUzeitPruefer::Geaendert(bool zaehlen, int delta)
{
    m_pElement->m_Planung.m_nMarke |= CStpElPlanung::kNeuBerechnen;
    if (m_pTag == nullptr) return;
    *m_pTag |= elstunde::kTagGeaendert;
    if (!zaehlen || m_pZr == nullptr) return;
    const int shift = (m_pZr->m_nFlags & CZrStunde::kVormittag) != 0 ? elstunde::kVmShift : elstunde::kNmShift;
    const int zahl = static_cast<int>((*m_pTag >> shift) & elstunde::kZahlMaske) + delta;
    *m_pTag &= ~(elstunde::kZahlMaske << shift);
    *m_pTag |= static_cast<std::uint32_t>(std::clamp(zahl, 0, 63)) << shift;
}

// The lesson takes the free record.
void CUzeitPruefer::Nimmt()
{
    CStpElSlot& slot = *m_pSlot;
    m_pElement->m_aSlots.Uebernimm(m_nStunde, m_pUnt);
    slot.m_nZustand &= ~(elstunde::kMehrere | elstunde::kFixiert | elstunde::kGeschlossen | elstunde::kFrei);
    if (m_pStd != nullptr) m_pStd->UebernimmFlags(slot);
    if (m_cArt == 'R') {
        if ((m_nFlags & kGesetzt) != 0 && m_pZeile != nullptr && m_pZeile->m_nImRaum < 255 &&
            CRaum::IsInAusweichKette(static_cast<const CRaum*>(m_pElement), m_pZeile->m_pRaum)) {
            ++m_pZeile->m_nImRaum;
        }
        return;
    }
    Geaendert(true, 1);
}

void CUzeitPruefer::Enter()
{
    if (m_pElement == nullptr) return;
    CStpElSlot& slot = *m_pSlot;
    CStpElPlanung& plan = m_pElement->m_Planung;
    if (m_cArt != 'R') {
        if ((m_nFlags & kFixLoeschen) != 0) slot.m_nZustand &= ~(elstunde::kFixiert | elstunde::kGeschlossen);
        if (m_cArt == 'L' && IsLePlatzhalter(static_cast<const CLe*>(m_pElement))) return;
        if (PrueferIstKlasse(m_cArt) && m_pStd != nullptr && (m_pStd->m_nFlags & CUntStd::kHaelften) != 0) ++plan.m_nBloecke;
    }
    if ((m_nFlags & kGesetzt) != 0) ++plan.m_nGesetzt;

    if (slot.m_pUnt == nullptr && (slot.m_nZustand & (elstunde::kFixiert | elstunde::kGeschlossen)) == 0) {
        Nimmt();
    } else if (slot.m_pUnt == nullptr) {
        if (m_cArt != 'R') {
            ++m_nReserviert;
            if (m_cArt == 'L' && COptimierung::GetPlanung() == COptimierung::kPlanungSetzen) ++plan.m_nReserviert;
        }
        CheckCollision();
    } else {
        if (slot.m_pUnt != m_pUnt) {
            // Every other lesson of the element at the slot whose dates overlap.
            const auto teilt = [this, &slot](CUnt* anderer) {
                if (anderer == m_pUnt || !m_pUnt->OverlapsDates(anderer, 0)) return;
                if (m_pStd != nullptr) m_pStd->m_nFlags |= CUntStd::kMarkeK;
                if (CUntStd* andere = anderer->GetStd(m_nStunde)) andere->m_nFlags |= CUntStd::kMarkeK;
                slot.m_nZustand |= elstunde::kMehrere;
            };
            teilt(slot.m_pUnt);
            m_pElement->m_aSlots.FuerWeitere(m_nStunde, teilt);
            m_pElement->m_aSlots.NimmWeiteren(m_nStunde, m_pUnt);
        }
        if (m_pStd != nullptr && (m_pStd->m_nFlags & CUntStd::kFixiert) != 0) {
            slot.m_nZustand |= elstunde::kFixiert;
        } else if (m_pStd != nullptr && (m_pStd->m_nFlags & CUntStd::kHalbePlatzierung) != 0) {
            slot.m_nZustand |= elstunde::kGeschlossen;
        }
        if (PrueferIstKlasse(m_cArt)) Geaendert(false, 0);
        CheckCollision();
    }

    if (m_cArt == 'R') return;
    const bool nachmittag = m_pZr != nullptr && (m_pZr->m_nFlags & CZrStunde::kNachmittag) != 0;
    if (nachmittag && plan.m_nNachmittagErlaubt > 0) --plan.m_nNachmittagErlaubt;
    if (PrueferIstKlasse(m_cArt)) {
        auto* kla = static_cast<CKla*>(m_pElement);
        if (kla->m_cKlGruppe >= '0') kla->BelegeGruppenStunde(m_nStunde);
        if ((m_nFlags & kGesetzt) != 0) {
            if (nachmittag) ++plan.m_nNachmittag; else ++plan.m_nVormittag;
        }
    }
}

bool CUzeitPruefer::Remove()
{
    if (m_pElement == nullptr) return false;
    if (m_cArt == 'L' && IsLePlatzhalter(static_cast<const CLe*>(m_pElement))) return false;
    CStpElSlot& slot = *m_pSlot;
    if (slot.m_pUnt != m_pUnt) {
        m_pElement->m_aSlots.GibWeiterenFrei(m_nStunde, m_pUnt);
        // The shared mark stays only while two others remain.
        if ((slot.m_nZustand & elstunde::kMehrere) != 0 && slot.m_pUnt != nullptr &&
            m_pElement->ZaehleWeitere(m_nStunde) == 0) {
            slot.m_nZustand &= ~elstunde::kMehrere;
        }
        return false;
    }
    slot.m_nZustand &= ~(elstunde::kFixiert | elstunde::kGeschlossen);
    slot.m_pUnt = nullptr;
    if ((slot.m_nZustand & elstunde::kMehrere) != 0) {
        if (PrueferIstKlasse(m_cArt)) Geaendert(false, 0);
        // Another lesson of the element at the slot takes the record.
        m_pElement->ZelleUebergeben(slot, m_nStunde, m_pUnt);
    } else if (m_cArt != 'R') {
        Geaendert(true, -1);
    }
    if (slot.m_pUnt == nullptr) {
        slot.m_nZustand &= ~elstunde::kMehrere;
        if (PrueferFrei(*m_pElement, m_nStunde)) slot.m_nZustand |= elstunde::kFrei;
    }
    if (m_cArt == 'K') static_cast<CKla*>(m_pElement)->GibGruppenStundeFrei(m_nStunde);
    return true;
}

void CUzeitPruefer::CheckCollision()
{
    COptimierung& opt = TheOptimierung();
    CStpElSlot& slot = *m_pSlot;
    CUnt* anderer = slot.m_pUnt;
    const std::uint8_t planung = COptimierung::GetPlanung();
    if (anderer == nullptr) {
        opt.m_bKollision = true;
        if (planung == 0) Nimmt();
        return;
    }
    if (anderer == m_pUnt) return;
    const CUntStd* andereStd = std::as_const(*anderer).GetStd(m_nStunde);
    if (!m_pUnt->OverlapsDates(anderer, 0) || (m_cArt == 'L' && (m_nFlags & kLehrerIgnorieren) != 0) ||
        (m_cArt == 'R' && (m_nFlags & kRaumIgnorieren) != 0) || PrueferHaelften(m_pStd, andereStd)) {
        slot.m_nZustand |= elstunde::kMehrere;
        return;
    }
    if (m_cArt == 'K') {
        const bool getrennt = m_pUnt->m_pSchueler != nullptr && anderer->m_pSchueler != nullptr &&
                              StudentKollision(*m_pUnt, *anderer) == nullptr;
        if (getrennt || PrueferGruppenErlaubt(m_pUnt->m_cKollision, anderer->m_cKollision)) {
            slot.m_nZustand |= elstunde::kMehrere;
            return;
        }
    }
    if (m_cArt == 'L' && opt.m_nSchlechtModus == 1 && (opt.m_pGemerkt == nullptr || opt.m_pGemerkt == anderer) &&
        (slot.m_nZustand & (elstunde::kFixiert | elstunde::kGeschlossen)) == 0) {
        // The first teacher collision of a worst-hour swap is tolerated: the
        // other lesson is moved away later.
        opt.m_pGemerkt = anderer;
        m_pElement->m_aSlots.Uebernimm(m_nStunde, m_pUnt);
        return;
    }
    opt.m_bKollision = true;
    if (m_cArt == 'L' && planung == COptimierung::kPlanungSetzen) {
        m_nFlags |= kOhneKollision;
        slot.m_nZustand |= elstunde::kLeKollision;
        return;
    }
    if ((m_nFlags & kOhneKollision) == 0 && opt.m_nSchlechtModus != 2 && !opt.m_bUnterdrueckt) {
        slot.m_nZustand |= elstunde::kMehrere;
    }
}

// ---- Model services ----------------------------------------------------------

void COptimiererDienste::Verfolgen(CStpEl& element, CUnt& unt, int stunde, CUntStd& std, int zeile, int /*flags*/)
{
    CUzeitPruefer& pruefer = TheUzeitPruefer();
    CUntRaumZeile* raumZeile = nullptr;
    if (zeile >= 0 && static_cast<std::size_t>(zeile) < unt.m_aRaumZeilen.size()) {
        raumZeile = &unt.m_aRaumZeilen[static_cast<std::size_t>(zeile)];
    }
    pruefer.Init(&element, unt, stunde, &std, raumZeile, 0);
    pruefer.Enter();
}

int COptimiererDienste::Pruefen(CStpEl& element, CUnt& unt, int stunde, CUntStd& std)
{
    CUzeitPruefer& pruefer = TheUzeitPruefer();
    pruefer.Init(&element, unt, stunde, &std, nullptr, 0);
    return pruefer.Remove() ? 1 : 0;
}

void COptimiererDienste::PlanungsZaehler(CUnt& unt, int stunde, int delta)
{
    // The occupancy counters of the lesson follow the placement.
    for (CUntPlanSatz* satz : unt.m_apPlanSaetze) {
        if (satz != nullptr && stunde >= 0 && static_cast<std::size_t>(stunde) < satz->m_aProStunde.size()) {
            satz->m_aProStunde[static_cast<std::size_t>(stunde)] += delta;
        }
    }
    TheOptimierung().m_nRecalc |= 1;
}

CUnt* COptimiererDienste::AktuellerUnt() const { return TheOptimierung().m_pAktuell; }

int COptimiererDienste::RecalcStp(int flags) { return RecalcStpLists(flags); }

void COptimiererDienste::StrukturenVorbereiten() { TheOptimierung().Vorbereiten(); }

void COptimiererDienste::StrukturenZuruecksetzen()
{
    SetPlanVorbereitung(0);
    TheOptimierung().m_nUmbau = COptimierung::kUmbauAlles;
}

void COptimiererDienste::ElementNeuBerechnen(CStpEl& element)
{
    if (element.m_cArt != 'K' && element.m_cArt != 'L' && element.m_cArt != 'T') return;
    TheStpRechner().RecalcElement(element, CStpRechner::kAlleTage);
    element.m_Planung.m_nMarke &= static_cast<std::uint8_t>(~CStpElPlanung::kNeuBerechnen);
}

void COptimiererDienste::BewertungZuruecksetzen() { TheBewertung().Zuruecksetzen(); }

IOptimiererDienste* OptimiererAnmelden() { return SetOptimiererDienste(&TheDienste().Objekt<COptimiererDienste>()); }
