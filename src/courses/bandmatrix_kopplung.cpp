#include "courses/bandmatrix_kopplung.h"

#include <algorithm>
#include <vector>

#include "courses/bandmatrix_kern.h"
#include "courses/kursbestand.h"
#include "model/kla.h"
#include "model/splitunt.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "views/untkopplung.h"

namespace {

bool KopplungFilter(const CUnt& unt, const CKla* klasse, int jahrgang)
{
    if (klasse != nullptr) return std::find(unt.m_apKla.begin(), unt.m_apKla.end(), klasse) != unt.m_apKla.end();
    if (jahrgang <= 0) return true;
    return std::any_of(unt.m_apKla.begin(), unt.m_apKla.end(),
                       [jahrgang](const CKla* kla) { return kla != nullptr && kla->m_nJahrgang == jahrgang; });
}

}  // namespace

CUnt* BandZuKopplung(CUntFolg& band, const CKla* klasse, int jahrgang, bool auffrischen)
{
    const std::vector<int> slots = BandZeiten(band);
    const int c = band.m_nGleichzeitig;
    std::vector<CUnt*> liste;
    for (CUnt*& unt : band.m_apUnterrichte) {
        if (unt == nullptr || !KopplungFilter(*unt, klasse, jahrgang)) continue;
        if (unt->m_nStunden > c) {
            // The remainder gives the band's slots to the part split off;
            // its other placements move up to its remaining periods.
            for (const int slot : slots) unt->DeleteStd(slot, 0);
            unt->SortStd();
            if (CUnt* teil = SplitUnt(*unt, c, nullptr, kSplitDavor | kSplitMitStudenten | kSplitStdBehalten)) unt = teil;
        }
        liste.push_back(unt);
    }
    std::erase(band.m_apUnterrichte, nullptr);
    if (liste.empty()) return nullptr;
    for (CUnt* unt : liste) unt->DeleteAllStd();
    CUnt* gekoppelt = liste.size() > 1 ? UntKoppeln(liste, 0) : liste.front();
    if (gekoppelt == nullptr) gekoppelt = liste.front();
    if (gekoppelt->m_strText1.empty()) gekoppelt->m_strText1 = band.m_strName;
    const CZeitraster& raster = TheZeitraster();
    for (const int slot : slots) {
        if (const CZrStunde* s = raster.GetStunde(slot)) gekoppelt->PlaceStunden(s->m_nTag, s->m_nPeriode, 1);
    }
    CUntListe& unterrichte = TheUntListe();
    if (unterrichte.HatAenderung(CUntListe::kGeaendert)) {
        unterrichte.UpdateIfChanged(0);
        unterrichte.ClearAenderung(CUntListe::kGeaendert);
    }
    if (auffrischen) TheKursBestand().RebuildKurse();
    return gekoppelt;
}
