#include "optimiser/mittagsfenster.h"

#include <algorithm>

#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"
#include "model/klale.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/optkontext.h"

namespace {

constexpr int kWunschPlusDrei = 6;

const CZrTagDef* MittagTag(const CZeitraster& raster, int tag)
{
    if (tag < 1 || tag > raster.GetTage() || static_cast<std::size_t>(tag) >= raster.m_aTage.size()) return nullptr;
    return &raster.m_aTage[static_cast<std::size_t>(tag)];
}

bool MittagHatUnt(const CStpEl& element, int stunde)
{
    const CStpElSlot* slot = element.m_aSlots.GetSlot(stunde);
    return slot != nullptr && (slot->m_nZustand & elstunde::kFrei) == 0;
}

}  // namespace

CMittagsFenster& TheMittagsFenster() { return TheOptKontext().Teil<CMittagsFenster>(); }

bool MittagIstFrei(const CStpEl& element, int stunde) { return element.IsStundeFrei(stunde); }

int CMittagsFenster::Wunsch(const CStpEl& element, int stunde) const
{
    return m_pWuensche != nullptr ? m_pWuensche->Get(stunde) : element.GetZeitwunsch(stunde);
}

void CMittagsFenster::Compute(CStpEl& element, int tag, const CZeitwunschArray* wuensche)
{
    *this = CMittagsFenster();
    m_pWuensche = wuensche;
    const CZeitraster& raster = TheZeitraster();
    const CZrTagDef* tagDef = MittagTag(raster, tag);
    if (tagDef == nullptr || tagDef->m_nErsteStunde == 0) return;
    const int erste = tagDef->m_nErsteStunde;
    const int letzte = tagDef->m_nLetzteStunde;
    const int perioden = tagDef->m_nStunden;
    const int vormittag = tagDef->m_nNmErste == 0 ? perioden : tagDef->m_nVmAnzahl;

    // The day's occupancy: the free bits, the first and last lessons and the
    // split of the half days.
    NachmittagAnfang = erste;
    for (int s = erste; s <= letzte; ++s) {
        CStpElSlot* slot = element.m_aSlots.GetSlot(s);
        const CZrStunde* zr = raster.GetStunde(s);
        if (slot == nullptr || zr == nullptr) break;
        if (MittagIstFrei(element, s)) {
            slot->m_nZustand |= elstunde::kFrei;
            if (Wunsch(element, s) == kWunschPlusDrei) {
                if (ErsteBelegt == 0) ErsteBelegt = s;
                LetzteBelegt = s;
            }
        } else {
            slot->m_nZustand &= ~elstunde::kFrei;
            if (ErsteStunde == 0) ErsteStunde = s;
            LetzteStunde = s;
            if (ErsteBelegt == 0) ErsteBelegt = s;
            LetzteBelegt = s;
        }
        if ((zr->m_nFlags & CZrStunde::kLetzteHalbtag) != 0 && (zr->m_nFlags & CZrStunde::kLetzteTag) == 0) {
            MorgenEnde = s;
            NachmittagAnfang = s + 1;
        }
    }
    if (vormittag >= perioden) {
        MorgenEnde = letzte;
        NachmittagAnfang = 0;
    }
    if (MorgenEnde == 0 || NachmittagAnfang == 0) return;

    // The window: the school-wide setting, or the element's lunch values.
    const CStpElPlanung& plan = element.m_Planung;
    const int modus = plan.m_nMittagModus;
    const int laenge = plan.m_nMittagLaenge;
    const int g1 = raster.m_nMittagVon;
    const int g2 = raster.m_nMittagBis;
    if (g1 != 0 || g2 != 0) {
        // A school-wide window outside the day stays empty.
        if (g1 >= 1 && g1 <= g2 && g2 <= perioden) {
            Von = erste + g1 - 1;
            Bis = erste + g2 - 1;
            Global = 1;
        }
    } else {
        Bis = erste + vormittag + laenge - 1;
        Von = Bis - 2 * laenge + 1;
        Von = std::clamp(Von, erste, letzte);
        Bis = std::clamp(Bis, erste, letzte);
        if (Von > Bis) {
            Von = MorgenEnde;
            Bis = NachmittagAnfang;
        }
    }
    if (Von == 0 && Bis == 0) return;
    HatEinstellung = modus != 0 || laenge != CStpElPlanung::kKeineMittagsLaenge ? 1 : 0;
    if (HatEinstellung == 0 && Global == 0) return;

    Halbtag = ErsteStunde >= NachmittagAnfang || LetzteStunde <= MorgenEnde ? 1 : 0;
    HalbtagWunsch = ErsteBelegt >= NachmittagAnfang || LetzteBelegt <= MorgenEnde ? 1 : 0;
    if (Global != 0 && Halbtag == 0) Halbtag = ShiftSplit(element, tag, erste, letzte);
    if (Halbtag != 0) {
        if (ErsteStunde >= NachmittagAnfang) Bis = std::min(ErsteStunde - 1, Bis);
        if (LetzteStunde <= MorgenEnde) Von = std::max(LetzteStunde + 1, Von);
        if (Von > Bis) {
            Von = Bis = 0;
            return;
        }
    }
    FindFreeRun(element);
    if (Halbtag == 0 && FreiVon != 0 && FreiBis != 0) {
        if (Global != 0) {
            if (FreiBis < MorgenEnde) {
                MorgenEnde = FreiBis;
                NachmittagAnfang = FreiBis + 1;
            } else if (FreiVon > NachmittagAnfang) {
                NachmittagAnfang = FreiVon;
                MorgenEnde = FreiVon - 1;
            }
        } else if (FreiVon > NachmittagAnfang || FreiBis < MorgenEnde) {
            FreiVon = FreiBis = 0;
        }
    }
    if (Global == 0 && (FreiVon == 0 || FreiBis == 0)) {
        Von = MorgenEnde;
        Bis = NachmittagAnfang;
    }
    PeriodeVon = Von - erste + 1;
    PeriodeBis = Bis - erste + 1;

    for (int s = erste; s <= letzte; ++s) {
        const bool unt = MittagHatUnt(element, s);
        const bool belegt = unt || Wunsch(element, s) == kWunschPlusDrei;
        if (s <= MorgenEnde) {
            if (unt) {
                ++Vormittage;
                LetzteVormittag = s;
            }
            if (belegt) LetzteBelegtVormittag = s;
        } else if (unt) {
            ++Nachmittage;
        }
        if (NachmittagAnfang != 0 && s >= NachmittagAnfang) {
            if (unt && ErsteNachmittag == 0) ErsteNachmittag = s;
            if (belegt && ErsteBelegtNachmittag == 0) ErsteBelegtNachmittag = s;
        }
    }
}

int CMittagsFenster::ShiftSplit(const CStpEl& element, int tag, int erste, int letzte)
{
    if ((element.m_Planung.m_nOptFlags & CStpElPlanung::kOhneMittag) != 0) return 0;
    if (const CTagesWerte* werte = element.GetTagesWerte()) {
        const std::uint32_t wort = werte->m_Tag[static_cast<std::size_t>(tag)];
        const int vm = TagesCode(wort, CTagesWerte::kVormittag);
        const int nm = TagesCode(wort, CTagesWerte::kNachmittag);
        if ((vm >= 1 && vm <= 3) || (nm >= 1 && nm <= 3)) return 0;
    }
    const int modus = element.m_Planung.m_nMittagModus;
    const int x = ErsteStunde - Von - modus;
    const int y = Bis - LetzteStunde - modus;
    if (x >= 0 && x > y) {
        NachmittagAnfang = std::min(ErsteStunde, Bis + 1);
        MorgenEnde = NachmittagAnfang == erste ? 0 : NachmittagAnfang - 1;
        return 1;
    }
    if (y >= 0) {
        MorgenEnde = std::max(LetzteStunde, Von - 1);
        NachmittagAnfang = MorgenEnde == letzte ? 0 : MorgenEnde + 1;
        return 1;
    }
    return 0;
}

void CMittagsFenster::FindFreeRun(const CStpEl& element)
{
    const int mitte = Von + (Bis - Von) / 2;
    int budget = 100;
    bool offen = false;
    for (int s = Von; s <= Bis; ++s) {
        const CStpElSlot* slot = element.m_aSlots.GetSlot(s);
        if (slot == nullptr) break;
        if ((slot->m_nZustand & elstunde::kFrei) != 0 && Wunsch(element, s) < 4) {
            if (offen) {
                FreiBis = s;
            } else {
                FreiVon = FreiBis = s;
                offen = true;
            }
        } else if (offen) {
            offen = false;
            if (Halbtag != 0) {
                if (LetzteStunde < Von) break;
            } else if (s > mitte) {
                break;
            } else {
                budget = 2 * (mitte - s) + 1;
            }
        }
        if (Halbtag == 0) {
            if (budget == 0) break;
            --budget;
        }
    }
}
