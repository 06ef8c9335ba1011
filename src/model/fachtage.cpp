#include "model/fachtage.h"

#include <algorithm>
#include <vector>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/fachtagzaehler.h"
#include "model/kla.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

bool FachTagZweimal(const CFachTagLauf& tag, const CFachTagRegel& regel)
{
    if (regel.bAusgenommen || tag.Stunden() < 2) return false;
    if (tag.Laeufe() >= 2) return true;
    return !regel.bBlockListe && tag.Laengster() > (regel.nDoppelMax > 0 ? 2 : 1);
}

CFachTage FachWoche(std::span<const CFachTagLauf> tage, const CFachTagRegel& regel)
{
    CFachTage woche;
    if (regel.bAusgenommen) return woche;
    int paarTage = 0;
    int paarTageSonstGut = 0;  // pair days that hold nothing else of the subject
    for (const CFachTagLauf& tag : tage) {
        const bool zweimal = FachTagZweimal(tag, regel);
        woche.nZweimal += zweimal ? 1 : 0;
        if (tag.Laengster() < 2) continue;
        ++paarTage;
        if (!zweimal) ++paarTageSonstGut;
    }
    if (regel.bBlockListe) return woche;
    woche.nUeberMaximum = std::max(0, paarTage - regel.nDoppelMax);
    // The maximum goes to the days that count twice anyway first; the pairs
    // beyond what is left of it make a day twice too.
    const int rest = std::max(0, regel.nDoppelMax - (paarTage - paarTageSonstGut));
    woche.nZweimal += std::max(0, paarTageSonstGut - rest);
    return woche;
}

int PaareUeberMaximum(std::span<const CFachTagLauf> tage, int doppelMax)
{
    const auto paare = std::count_if(tage.begin(), tage.end(), [](const CFachTagLauf& tag) { return tag.Laengster() >= 2; });
    return std::max(0, static_cast<int>(paare) - doppelMax);
}

bool PaareFrei(const CUnt& unt)
{
    return unt.m_apKla.empty() || unt.m_apFa.empty() || (unt.m_nFlags & (CUnt::kBloecke | CUnt::kHalbeStunde)) != 0 || (unt.m_nFlags2 & CUnt::kMehrmalsAmTag) != 0 ||
           !unt.m_aBloecke.empty();
}

int PaareUeberMaximum(const CUnt& unt, const CZeitraster& raster)
{
    if (PaareFrei(unt)) return 0;
    std::vector<int> slots;
    const std::size_t eintraege = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
    for (std::size_t i = 0; i < eintraege; ++i) {
        if (unt.m_aStd[i].IstPlatziert()) slots.push_back(unt.m_aStd[i].m_nStunde);
    }
    std::sort(slots.begin(), slots.end());
    std::vector<CFachTagLauf> tage(static_cast<std::size_t>(std::max(raster.GetTage(), 0)) + 1);
    for (const int s : slots) {
        const CZrStunde* zr = raster.GetStunde(s);
        if (zr != nullptr && zr->m_nTag < tage.size()) tage[zr->m_nTag].Stunde(s, zr->m_nVorher == 0);
    }
    return PaareUeberMaximum(tage, unt.m_nDoppelMax);
}

CFachTage FachWoche(const CFachTagZaehler& zaehler, const CZeitraster& raster)
{
    const CFachTagRegel regel{zaehler.m_nDoppelMax, (zaehler.m_nFlags & CFachTagZaehler::kBlockListe) != 0,
                              (zaehler.m_nFlags & (CFachTagZaehler::kMehrmals | CFachTagZaehler::kBloecke)) != 0};
    std::vector<CFachTagLauf> tage(static_cast<std::size_t>(std::max(raster.GetTage(), 0)) + 1);
    const int slots = std::min(raster.GetStunden(), static_cast<int>(zaehler.m_aSlots.size()) - 1);
    for (int s = 1; s <= slots; ++s) {
        if (zaehler.m_aSlots[static_cast<std::size_t>(s)] == 0) continue;
        const CZrStunde* zr = raster.GetStunde(s);
        if (zr == nullptr || zr->m_nTag >= tage.size()) continue;
        tage[zr->m_nTag].Stunde(s, zr->m_nVorher == 0);
    }
    return FachWoche(tage, regel);
}

CFachTage FachTageImPlan()
{
    CFachTage summe;
    const CElListe* klassen = TheDaten().GetListe('K');
    if (klassen == nullptr) return summe;
    const CZeitraster& raster = TheZeitraster();
    for (const auto& element : klassen->Elemente()) {
        if (element == nullptr || element->m_cArt != 'K') continue;
        for (const CFachTagZaehler* zaehler : static_cast<const CKla&>(*element).m_apFachTagZaehler) {
            if (zaehler != nullptr && zaehler->m_pKla != nullptr && zaehler->m_pFa != nullptr)
                summe.nZweimal += FachWoche(*zaehler, raster).nZweimal;
        }
    }
    for (const CUnt* unt : TheUntListe().m_apPlanListe) {
        if (unt != nullptr && !unt->IsGeloescht()) summe.nUeberMaximum += PaareUeberMaximum(*unt, raster);
    }
    return summe;
}
