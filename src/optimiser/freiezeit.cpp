#include "optimiser/freiezeit.h"

#include <algorithm>
#include <array>

#include "base/tageswerte.h"
#include "model/klale.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"

namespace {

constexpr int kFzBelegt = 20;
constexpr int kFzReserviert = 3;
constexpr int kFzGrenze = 9000;

// The count of a kind in a free-day word.
int FzAnzahl(std::uint32_t wort, int art)
{
    switch (art) {
    case CFreieZeit::kTag: return TagesCode(wort, CTagesWerte::kFreieTage);
    case CFreieZeit::kVormittag: return TagesCode(wort, CTagesWerte::kFreieVormittage);
    case CFreieZeit::kNachmittag: return TagesCode(wort, CTagesWerte::kFreieNachmittage);
    case CFreieZeit::kHalbtag: return TagesCode(wort, CTagesWerte::kFreieHalbtage);
    default: return 0;
    }
}

// The element's day word, or `ersatz` (the caller's, for this day only) for
// a day the words do not reach.
std::uint32_t& FzTagWort(CKlaLe& element, int tag, std::uint32_t& ersatz)
{
    return tag > 0 && tag < CTagesWerte::kWochentage ? element.m_TagesWerte.m_Tag[static_cast<std::size_t>(tag)] : ersatz;
}

void FzSetzeCode(std::uint32_t& wort, int shift, int code)
{
    wort = (wort & ~(7U << shift)) | (static_cast<std::uint32_t>(code & 7) << shift);
}

int FzLetzteVormittagsPeriode()
{
    const CZeitraster& raster = TheZeitraster();
    return raster.m_nStundenProTag - raster.m_nNachmittag;
}

bool FzBenachbart(int a, int b, int tage)
{
    if (a <= 0 || b <= 0) return false;
    return a - b == 1 || b - a == 1 || (a == 1 && b == tage) || (b == 1 && a == tage);
}

}  // namespace

CFreieZeit& TheFreieZeit() { return TheOptKontext().Teil<CFreieZeit>(); }

void CFreieZeit::RefreshFreieZeit(CKlaLe& element)
{
    if ((element.m_Planung.m_nBewOptionen & CStpElPlanung::kTagesCodes) != 0) UpdateDayCodes(element);
    Check(element);
}

void CFreieZeit::UpdateDayCodes(CKlaLe& element)
{
    const CZeitraster& raster = TheZeitraster();
    CStpElPlanung& plan = element.m_Planung;
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        std::uint32_t ersatz = 0;
        std::uint32_t& wort = FzTagWort(element, tag, ersatz);
        const int vm = elstunde::VmZahl(wort);
        const int nm = elstunde::NmZahl(wort);
        const int vmCode = TagesCode(wort, CTagesWerte::kVormittag);
        const int nmCode = TagesCode(wort, CTagesWerte::kNachmittag);
        bool nachmittagFrei = false;
        bool vormittagFrei = false;
        if ((vm > 0 || vmCode > 3 || nmCode == 2 || nmCode == 3) && nm == 0 && nmCode <= 3) {
            if (nmCode == 0) ++plan.m_nFreieNachmittage;
            FzSetzeCode(wort, CTagesWerte::kNachmittag, 1);
            nachmittagFrei = true;
        }
        if ((nm > 0 || nmCode > 3 || vmCode == 2 || vmCode == 3) && vm == 0 && vmCode <= 3) {
            if (vmCode == 0) ++plan.m_nFreieVormittage;
            FzSetzeCode(wort, CTagesWerte::kVormittag, 1);
            vormittagFrei = true;
        }
        if (!nachmittagFrei && !vormittagFrei) continue;
        const CZrTagDef* def = raster.GetTagDef(tag);
        if (def == nullptr) continue;
        for (int s = def->m_nErsteStunde; s <= def->m_nLetzteStunde; ++s) {
            const CZrStunde* zr = raster.GetStunde(s);
            CStpElSlot* slot = element.m_aSlots.GetSlot(s);
            if (zr == nullptr || slot == nullptr || slot->m_pUnt != nullptr) continue;
            const bool nachmittag = (zr->m_nFlags & CZrZeiten::kNachmittag) != 0;
            if (nachmittag ? nachmittagFrei : vormittagFrei) slot->m_nZustand |= elstunde::kGeschlossen;
        }
    }
}

void CFreieZeit::Check(CKlaLe& element)
{
    CStpElPlanung& plan = element.m_Planung;
    if ((plan.m_nFreiZustand & CStpElPlanung::kFreiErledigt) != 0) return;
    const auto& frei = element.m_TagesWerte.m_Frei;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    for (const std::uint32_t wort : frei) {
        a += FzAnzahl(wort, kVormittag);
        c += FzAnzahl(wort, kNachmittag);
        b += FzAnzahl(wort, kTag);
        d += FzAnzahl(wort, kHalbtag);
    }
    if (plan.m_nFensterVon != 0) {
        const int m = FzLetzteVormittagsPeriode();
        if (plan.m_nFensterVon <= m && m < plan.m_nFensterBis) {
            b += plan.m_nFensterAnzahl;
        } else if (plan.m_nFensterBis <= m) {
            a += plan.m_nFensterAnzahl;
        } else if (plan.m_nFensterVon > m && m < plan.m_nFensterBis) {
            c += plan.m_nFensterAnzahl;
        }
    }
    if (a == 0 && b == 0 && c == 0 && d == 0) {
        plan.m_nFreiZustand |= CStpElPlanung::kFreiErledigt;
        return;
    }
    c = std::max(c - plan.m_nFreieNachmittage, 0);
    a = std::max(a - plan.m_nFreieVormittage, 0);
    if (COptimierung::GetPlanung() <= COptimierung::kPlanungSetzen) {
        const auto weich = [&frei](int art) { return FzAnzahl(frei[1], art) + FzAnzahl(frei[2], art) > 0; };
        if (weich(kTag) && b >= 2) {
            --b;
        } else {
            if (weich(kVormittag) && a >= 2) --a;
            if (weich(kNachmittag) && c >= 2) --c;
        }
    }
    // The days that could still become free.
    const CZeitraster& raster = TheZeitraster();
    int dd = 0;
    int dm = 0;
    int da = 0;
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        const CZrTagDef* def = raster.GetTagDef(tag);
        if (def == nullptr || def->m_nErsteStunde == 0) continue;
        bool nutzbar = false;
        bool nutzbarVm = false;
        bool nutzbarNm = false;
        bool hatNachmittag = false;
        for (int s = def->m_nErsteStunde; s <= def->m_nLetzteStunde; ++s) {
            const CZrStunde* zr = raster.GetStunde(s);
            if (zr == nullptr) continue;
            const int wunsch = element.m_Zeitwunsch.Get(s);
            const bool ok = wunsch == 0 || wunsch > 3;
            const bool nachmittag = (zr->m_nFlags & CZrZeiten::kNachmittag) != 0;
            hatNachmittag |= nachmittag;
            nutzbar |= ok;
            (nachmittag ? nutzbarNm : nutzbarVm) |= ok;
        }
        std::uint32_t ersatz = 0;
        const std::uint32_t wort = FzTagWort(element, tag, ersatz);
        const int vmCode = TagesCode(wort, CTagesWerte::kVormittag);
        const int nmCode = TagesCode(wort, CTagesWerte::kNachmittag);
        const int tagCode = TagesCode(wort, CTagesWerte::kGanzerTag);
        const int vm = elstunde::VmZahl(wort);
        const int nm = elstunde::NmZahl(wort);
        if (vmCode == 0 && nmCode == 0 && tagCode == 0 && vm + nm == 0 && nutzbar) ++dd;
        if ((tagCode < 1 || tagCode > 3) && nutzbar) {
            if (vmCode == 0 && vm == 0 && nutzbarVm) ++dm;
            if (hatNachmittag && nmCode == 0 && nm == 0 && nutzbarNm) ++da;
        }
    }
    const int cStrich = std::max(dd > da && b > 0 ? c - (dd - da) : c, 0);
    const bool eng = (b > 0 && b >= dd) || (a > 0 && a + b >= dm) || (c > 0 && cStrich + b >= da) ||
                     (d > 0 && d + 2 * b + c + a >= da + dm);
    if (!eng) return;
    plan.m_nFreiZustand |= CStpElPlanung::kFreiErledigt;
    for (const int art : {kTag, kVormittag, kNachmittag, kHalbtag}) Reserve(element, art);
    if (plan.m_nFensterAnzahl != 0) Reserve(element, kFenster);
}

void CFreieZeit::Reserve(CKlaLe& element, int art)
{
    const CStpElPlanung& plan = element.m_Planung;
    if (art == kFenster) {
        for (int i = 0; i < plan.m_nFensterAnzahl; ++i) {
            const CWahl wahl = ChooseDay(element, kFenster);
            if (wahl.m_nTag != 0) MarkDay(element, wahl, 1, kFenster);
        }
        return;
    }
    int gefundenVm = plan.m_nFreieVormittage;
    int gefundenNm = plan.m_nFreieNachmittage;
    for (int klasse = 1; klasse <= 3; ++klasse) {
        int anzahl = FzAnzahl(element.m_TagesWerte.m_Frei[static_cast<std::size_t>(klasse - 1)], art);
        if (art == kVormittag) {
            const int weg = std::min(anzahl, gefundenVm);
            anzahl -= weg;
            gefundenVm -= weg;
        } else if (art == kNachmittag) {
            const int weg = std::min(anzahl, gefundenNm);
            anzahl -= weg;
            gefundenNm -= weg;
        }
        for (int i = 0; i < anzahl; ++i) {
            const CWahl wahl = ChooseDay(element, art);
            if (wahl.m_nTag != 0) MarkDay(element, wahl, klasse, art);
        }
    }
}

CFreieZeit::CWahl CFreieZeit::ChooseDay(const CKlaLe& element, int art)
{
    const CZeitraster& raster = TheZeitraster();
    const int tage = raster.GetTage();
    const CStpElPlanung& plan = element.m_Planung;
    CWahl beste;
    int besteKosten = kFzGrenze;
    for (int tag = 1; tag <= tage; ++tag) {
        const CZrTagDef* def = raster.GetTagDef(tag);
        if (def == nullptr || def->m_nErsteStunde == 0) continue;
        const std::uint32_t wort = element.m_TagesWerte.m_Tag[static_cast<std::size_t>(std::min(tag, CTagesWerte::kWochentage - 1))];
        const int tagCode = TagesCode(wort, CTagesWerte::kGanzerTag);
        // The halves looked at: the whole day, or each half-day on its own.
        const bool halb = art == kVormittag || art == kNachmittag || art == kHalbtag;
        for (int teil = 0; teil < (halb ? 2 : 1); ++teil) {
            const bool nachmittagsTeil = halb && teil == 1;
            if (art == kVormittag && nachmittagsTeil) continue;
            if (art == kNachmittag && !nachmittagsTeil) continue;
            int kosten = 0;
            bool nutzbar = false;
            bool gesehen = false;
            bool fensterVon = false;
            bool fensterBis = false;
            if (art != kFenster) {
                if ((tagCode >= 1 && tagCode <= 3) || (art == kTag && tagCode != 0)) continue;
                const int halbCode = TagesCode(wort, nachmittagsTeil ? CTagesWerte::kNachmittag : CTagesWerte::kVormittag);
                if (halb && halbCode != 0) continue;
            }
            for (int s = def->m_nErsteStunde; s <= def->m_nLetzteStunde; ++s) {
                const CZrStunde* zr = raster.GetStunde(s);
                if (zr == nullptr) continue;
                const bool nachmittag = (zr->m_nFlags & CZrZeiten::kNachmittag) != 0;
                if (halb && nachmittag != nachmittagsTeil) continue;
                if (art == kFenster) {
                    if (zr->m_nPeriode < plan.m_nFensterVon || zr->m_nPeriode > plan.m_nFensterBis) continue;
                    fensterVon |= zr->m_nPeriode == plan.m_nFensterVon;
                    fensterBis |= zr->m_nPeriode == plan.m_nFensterBis;
                }
                gesehen = true;
                const int wunsch = element.m_Zeitwunsch.Get(s);
                if (wunsch != 1) nutzbar = true;
                const CStpElSlot* slot = element.m_aSlots.GetSlot(s);
                int m = wunsch;
                if (m == 0) {
                    m = TagesCode(wort, nachmittag ? CTagesWerte::kNachmittag : CTagesWerte::kVormittag);
                    if (m == 0) m = tagCode;
                }
                if (slot != nullptr && slot->m_pUnt != nullptr) {
                    kosten += kFzBelegt;
                } else if (m != 0) {
                    kosten += m <= 3 ? 4 - m : 2 * m - 6;
                } else if (slot != nullptr && (slot->m_nZustand & elstunde::kGeschlossen) != 0) {
                    kosten += kFzReserviert;
                }
            }
            if (!gesehen || !nutzbar || (art == kFenster && !(fensterVon && fensterBis))) continue;
            for (const int letzter : {m_nLetzterTag, m_nVorletzterTag}) {
                if (tag == letzter) kosten += 2;
                if (FzBenachbart(tag, letzter, tage)) kosten += 1;
            }
            if (kosten < besteKosten) {
                besteKosten = kosten;
                beste.m_nTag = tag;
                beste.m_cHalb = halb ? (nachmittagsTeil ? 'N' : 'V') : 0;
            }
        }
    }
    if (beste.m_nTag != 0) {
        m_nVorletzterTag = m_nLetzterTag;
        m_nLetzterTag = beste.m_nTag;
    }
    return beste;
}

void CFreieZeit::MarkDay(CKlaLe& element, const CWahl& wahl, int code, int art)
{
    const CZeitraster& raster = TheZeitraster();
    const CZrTagDef* def = raster.GetTagDef(wahl.m_nTag);
    if (def == nullptr) return;
    std::uint32_t ersatz = 0;
    std::uint32_t& wort = FzTagWort(element, wahl.m_nTag, ersatz);
    const bool vormittag = art == kVormittag || (art == kHalbtag && wahl.m_cHalb == 'V');
    const bool nachmittag = art == kNachmittag || (art == kHalbtag && wahl.m_cHalb == 'N');
    if (art == kTag) FzSetzeCode(wort, CTagesWerte::kGanzerTag, code);
    if (vormittag) FzSetzeCode(wort, CTagesWerte::kVormittag, code);
    if (nachmittag) FzSetzeCode(wort, CTagesWerte::kNachmittag, code);
    if (code != 1) return;
    const CStpElPlanung& plan = element.m_Planung;
    for (int s = def->m_nErsteStunde; s <= def->m_nLetzteStunde; ++s) {
        const CZrStunde* zr = raster.GetStunde(s);
        CStpElSlot* slot = element.m_aSlots.GetSlot(s);
        if (zr == nullptr || slot == nullptr || slot->m_pUnt != nullptr) continue;
        const bool nm = (zr->m_nFlags & CZrZeiten::kNachmittag) != 0;
        if ((vormittag && nm) || (nachmittag && !nm)) continue;
        if (art == kFenster && (zr->m_nPeriode < plan.m_nFensterVon || zr->m_nPeriode > plan.m_nFensterBis)) continue;
        // Gap: no rule: the time grid keeps no count of free teachers per slot for a reserved slot to change.
        slot->m_nZustand |= elstunde::kGeschlossen;
    }
}
