#include "optimiser/raumhalbtag.h"

#include <limits>

#include "model/ausweichiter.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/raumoptimierung.h"

namespace {

CRaum* HalbtagStammraum(const CStpEl& element) { return dynamic_cast<CRaum*>(element.m_pRaum); }

// The base cost of a room for the needed capacity.
int HalbtagKapazitaet(int bedarf, int kapazitaet)
{
    if (bedarf == 0 || kapazitaet == 0) return 10;
    if (kapazitaet < bedarf) return bedarf - kapazitaet + 20;
    return (kapazitaet - bedarf) / 2;
}

}  // namespace

CRaum* CElementHalbtag::Vorzug(const CStpEl* element, int halbtag) const
{
    const auto it = m_Vorzug.find(element);
    if (it == m_Vorzug.end() || halbtag < 0 || static_cast<std::size_t>(halbtag) >= it->second.size()) return nullptr;
    return it->second[static_cast<std::size_t>(halbtag)];
}

void CElementHalbtag::Run(char art)
{
    const CZeitraster& raster = TheZeitraster();
    for (const auto& eintrag : TheDaten().GetListe(art)->Elemente()) {
        auto* element = dynamic_cast<CStpEl*>(eintrag.get());
        if (element == nullptr || element->IsGeloescht() || HalbtagStammraum(*element) == nullptr) continue;
        std::vector<CRaum*>& vorzug = m_Vorzug[element];
        vorzug.resize(static_cast<std::size_t>(2 * raster.GetTage() + 1), nullptr);
        m_nBedarf = 0;
        if (art == 'K' && m_Opt.m_bKapazitaet) {
            if (const auto* kla = dynamic_cast<const CKla*>(element)) m_nBedarf = kla->m_nMaennlich + kla->m_nWeiblich;
        }
        for (int stunde = 1; stunde <= raster.GetStunden(); ++stunde) CountHalfDay(*element, stunde);
    }
}

void CElementHalbtag::CountHalfDay(CStpEl& element, int stunde)
{
    const CZrStunde* zr = TheZeitraster().GetStunde(stunde);
    if (zr == nullptr) return;
    if (zr->m_nVorher == 0) {
        m_nGezaehlt = 0;
        m_bTagMarkiert = false;
    }
    CUnt* unt = element.m_aSlots.GetUnt(stunde);
    if (unt != nullptr && m_Opt.IsRoomEligible(unt, stunde, 0)) {
        const CUntStd* std = unt->GetStd(stunde);
        for (std::size_t zeile = 0; std != nullptr && zeile < unt->m_aRaumZeilen.size(); ++zeile) {
            if (m_Opt.Verknuepft(*unt, static_cast<int>(zeile)) != &element || zeile >= std->m_apRaeume.size()) continue;
            const CRaum* raum = std->m_apRaeume[zeile];
            if (raum == nullptr || !CRaum::IsInAusweichKette(raum, unt->m_aRaumZeilen[zeile].m_pRaum)) continue;
            ++m_nGezaehlt;
            m_bTagMarkiert = true;
            break;
        }
    }
    if (zr->m_nNachher != 0) return;
    if (m_nGezaehlt > 0) {
        ChooseRoom(element, zr->m_nHalbtag);
    } else if (auto it = m_Vorzug.find(&element); it != m_Vorzug.end() && zr->m_nHalbtag < it->second.size()) {
        it->second[zr->m_nHalbtag] = HalbtagStammraum(element);
    }
}

void CElementHalbtag::ChooseRoom(CStpEl& element, int halbtag)
{
    CRaum* stammraum = HalbtagStammraum(element);
    std::vector<CRaum*>& vorzug = m_Vorzug[&element];
    if (stammraum == nullptr || halbtag <= 0 || static_cast<std::size_t>(halbtag) >= vorzug.size()) return;
    const CZeitraster& raster = TheZeitraster();
    std::vector<int> stunden;
    if (m_bTagMarkiert) {
        for (int s = 1; s <= raster.GetStunden(); ++s) {
            if (raster.GetStunde(s)->m_nHalbtag == halbtag) stunden.push_back(s);
        }
    }
    const CRaum* bisher = vorzug[static_cast<std::size_t>(halbtag)];
    CRaum* bester = nullptr;
    int besteKosten = std::numeric_limits<int>::max();
    int besteEigene = 0;
    CAusweichIter kette(stammraum, m_Opt.m_nKettenTiefe);
    while (CRaum* raum = kette.Next(0)) {
        int kosten = HalbtagKapazitaet(m_nBedarf, raum->m_nKapazitaet);
        int eigene = 0;
        int fremde = 0;
        for (const int s : stunden) {
            const CUnt* unt = raum->m_aSlots.GetUnt(s);
            const bool gesperrt = raum->GetZeitwunsch(s) == 1;
            if (unt != nullptr && unt->HasElement(&element, 0)) {
                ++eigene;
            } else if (unt != nullptr) {
                kosten += gesperrt ? 24 : 4;
                ++fremde;
            } else if (gesperrt) {
                kosten += 25;
                ++fremde;
            } else {
                kosten += 1;
            }
        }
        if (kosten <= 10 && (raum == stammraum || fremde == 0)) {
            if (kosten < besteKosten) {
                bester = raum;
                besteKosten = kosten;
                besteEigene = eigene;
                break;
            }
        } else if ((kosten < 20 || raum != bisher) && kosten < besteKosten) {
            bester = raum;
            besteKosten = kosten;
            besteEigene = eigene;
        }
        if (m_Opt.m_bBlockPhase) break;
    }
    if (bester == nullptr) return;
    vorzug[static_cast<std::size_t>(halbtag)] = bester;
    const int gezaehlt = static_cast<int>(stunden.size());
    if (besteKosten > 15 || !m_Opt.m_bElementMarken || gezaehlt <= 1) return;
    if (100 + (besteEigene - gezaehlt) * 100 / gezaehlt < 75) return;
    for (const int s : stunden) {
        CStpElSlot* slot = bester->m_aSlots.GetSlot(s);
        if (slot != nullptr && slot->m_pUnt != nullptr && slot->m_pUnt->HasElement(&element, 0)) {
            slot->m_nZustand |= CRaumOptimierung::kFestMarke;
        }
    }
}
