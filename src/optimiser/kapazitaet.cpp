#include "optimiser/kapazitaet.h"

#include <algorithm>

#include "base/tageswerte.h"
#include "model/elliste.h"
#include "model/klale.h"
#include "model/zeitraster.h"

namespace {

constexpr std::int16_t kKapFrei = 99;
constexpr std::uint8_t kKapGut = 0x04;

int KapBedarf(std::uint8_t last) { return (last >> 5) & 0x7; }

}  // namespace

void ComputeCapacity(CElListe& liste)
{
    for (const auto& element : liste.Elemente()) {
        if (element != nullptr && (element->m_cArt == 'K' || element->m_cArt == 'L' || element->m_cArt == 'R')) {
            ComputeCapacity(static_cast<CStpEl&>(*element));
        }
    }
}

void ComputeCapacity(CStpEl& element)
{
    if (element.m_nWochenStunden <= element.m_nVerplant) return;
    CStpElPlanung& plan = element.m_Planung;
    const char art = element.m_cArt;
    if (art == 'L' && (plan.m_nOptFlags & CStpElPlanung::kUeberspringen) != 0) {
        plan.m_nFreiKapazitaet = plan.m_nFreiGut = kKapFrei;
        return;
    }
    const CZeitraster& raster = TheZeitraster();
    const int offen = element.m_nWochenStunden - element.m_nVerplant;
    const bool wuensche = element.m_Zeitwunsch.GetSize() != 0;
    const bool tagesRegel = art != 'R' && (static_cast<const CKlaLe&>(element).m_nGrenzFlags & CKlaLe::kEinHalbtag) != 0;
    int erlaubt = 0;
    int bedarf = 0;
    int bedarfVm = 0;
    int gut = 0;
    int tagVm = 0;
    int tagNm = 0;
    int nmBelegt = 0;
    for (int s = 1; s <= raster.GetStunden(); ++s) {
        const CZrStunde& zr = *raster.GetStunde(s);
        if ((zr.m_nFlags & CZrZeiten::kErsteTag) != 0) tagVm = tagNm = nmBelegt = 0;
        const std::uint8_t last =
            static_cast<std::size_t>(s) < plan.m_aLast.size() ? plan.m_aLast[static_cast<std::size_t>(s)] : 0;
        if (!wuensche || element.m_Zeitwunsch.Get(s) != 1) ++erlaubt;
        const bool vormittag = (zr.m_nFlags & CZrZeiten::kNachmittag) == 0;
        if (!vormittag && element.m_aSlots.GetUnt(s) != nullptr) ++nmBelegt;
        const bool nachgefragt = KapBedarf(last) != 0;
        if (nachgefragt) {
            ++bedarf;
            if (vormittag) {
                ++tagVm;
                ++bedarfVm;
            } else {
                ++tagNm;
            }
            if ((last & kKapGut) != 0) ++gut;
        }
        if (tagesRegel && (zr.m_nFlags & CZrZeiten::kLetzteTag) != 0 && !(nachgefragt && (last & kKapGut) == 0) &&
            nmBelegt == 0) {
            const int weniger = std::min(tagVm, tagNm);
            bedarf -= weniger;
            gut -= weniger;
        }
    }
    if (art == 'R') {
        if (erlaubt == 0) {
            plan.m_nOptFlags |= CStpElPlanung::kRaumOhneSlot;
        } else {
            plan.m_nOptFlags &= static_cast<std::uint8_t>(~CStpElPlanung::kRaumOhneSlot);
        }
        return;
    }
    plan.m_nFreiKapazitaet = static_cast<std::int16_t>(bedarf - offen);
    plan.m_nFreiVormittag = static_cast<std::int16_t>(bedarfVm - element.m_nFehlendVormittag);
    plan.m_nFreiGut = static_cast<std::int16_t>(gut - offen);
    plan.m_nNachmittagBedarf = static_cast<std::int16_t>(std::max(offen - bedarfVm, 0));
    SubtractFreieZeit(element);
}

void SubtractFreieZeit(CStpEl& element)
{
    CStpElPlanung& plan = element.m_Planung;
    if (element.m_cArt == 'R' || (plan.m_nFreiZustand & CStpElPlanung::kFreiErledigt) != 0) return;
    const CZeitraster& raster = TheZeitraster();
    const int vormittag = raster.m_nStundenProTag - raster.m_nNachmittag;
    const int nachmittag = raster.m_nNachmittag;
    const auto& frei = static_cast<const CKlaLe&>(element).m_TagesWerte.m_Frei;
    for (std::size_t klasse = 0; klasse < frei.size(); ++klasse) {
        const std::uint32_t wort = frei[klasse];
        if ((wort & (0x1FU << 12)) == 0) continue;
        const int vm = TagesCode(wort, CTagesWerte::kFreieVormittage);
        const int nm = TagesCode(wort, CTagesWerte::kFreieNachmittage);
        const int tage = TagesCode(wort, CTagesWerte::kFreieTage);
        const int halb = TagesCode(wort, CTagesWerte::kFreieHalbtage);
        const int perioden = (vm + halb) * vormittag + nm * nachmittag + tage * raster.m_nStundenProTag;
        plan.m_nFreiGut = static_cast<std::int16_t>(plan.m_nFreiGut - perioden);
        if (klasse == 0) {
            plan.m_nFreiKapazitaet = static_cast<std::int16_t>(plan.m_nFreiKapazitaet - perioden);
            plan.m_nFreiVormittag = static_cast<std::int16_t>(plan.m_nFreiVormittag - (halb + tage + vm) * vormittag);
        }
    }
}
