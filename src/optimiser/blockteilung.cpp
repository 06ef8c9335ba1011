#include "optimiser/blockteilung.h"

#include <algorithm>
#include <functional>

#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace {

struct CLauf {
    int nStart = 0;
    int nLaenge = 0;
};

// The runs of the slots side by side on one day.
std::vector<CLauf> Laeufe(std::vector<int> slots)
{
    const CZeitraster& raster = TheZeitraster();
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    std::vector<CLauf> laeufe;
    int vorher = 0;
    int vorherTag = -1;
    for (const int slot : slots) {
        if (slot <= 0) continue;
        const CZrStunde* zeit = raster.GetStunde(slot);
        const int tag = zeit != nullptr ? zeit->m_nTag : -1;
        if (!laeufe.empty() && slot == vorher + 1 && tag == vorherTag && tag >= 0)
            ++laeufe.back().nLaenge;
        else
            laeufe.push_back({slot, 1});
        vorher = slot;
        vorherTag = tag;
    }
    return laeufe;
}

}  // namespace

std::vector<int> GewuenschteBloecke(const CUnt& unt)
{
    std::vector<int> laengen;
    if ((unt.m_nFlags & CUnt::kHalbeStunde) != 0 || (unt.m_nZustand4 & CUnt::kZ4FolgeErster) != 0 ||
        (unt.m_nZustand5 & CUnt::kZ5FolgeMitglied) != 0)
        return laengen;
    int summe = 0;
    int doppel = unt.m_nDoppelMin;
    for (const std::uint8_t laenge : unt.m_aBloecke) {
        if (laenge == 2) {
            ++doppel;
            continue;
        }
        if (laenge < 2 || summe + laenge > unt.m_nStunden) continue;
        laengen.push_back(laenge);
        summe += laenge;
    }
    for (int i = 0; i < doppel && summe + 2 <= unt.m_nStunden; ++i) {
        laengen.push_back(2);
        summe += 2;
    }
    std::sort(laengen.begin(), laengen.end(), std::greater<>());
    return laengen;
}

namespace {

// The blocks matched, longest first, to the smallest run each fits in; the
// runs' rests stay in `frei`.
CBlockZuordnung Zuordnen(const std::vector<int>& gewuenscht, std::vector<CLauf>& frei)
{
    CBlockZuordnung zuordnung;
    for (const int laenge : gewuenscht) {
        auto best = frei.end();
        for (auto it = frei.begin(); it != frei.end(); ++it) {
            if (it->nLaenge >= laenge && (best == frei.end() || it->nLaenge < best->nLaenge)) best = it;
        }
        if (best == frei.end()) {
            zuordnung.aOhne.push_back(laenge);
            continue;
        }
        zuordnung.aGanz.push_back({best->nStart, laenge});
        best->nStart += laenge;
        best->nLaenge -= laenge;
    }
    return zuordnung;
}

}  // namespace

CBlockZuordnung BloeckeZuordnen(const std::vector<int>& gewuenscht, std::vector<int> slots)
{
    std::vector<CLauf> frei = Laeufe(std::move(slots));
    return Zuordnen(gewuenscht, frei);
}

int FehlendeBlockStunden(const std::vector<int>& gewuenscht, const std::vector<int>& slots)
{
    if (gewuenscht.empty()) return 0;
    std::vector<CLauf> frei = Laeufe(slots);
    int fehlend = 0;
    // The blocks without a run come longest first; each takes the longest
    // run left.
    for (const int laenge : Zuordnen(gewuenscht, frei).aOhne) {
        auto laengster = std::max_element(frei.begin(), frei.end(),
                                          [](const CLauf& x, const CLauf& y) { return x.nLaenge < y.nLaenge; });
        int lauf = 0;
        if (laengster != frei.end()) {
            lauf = std::min(laengster->nLaenge, laenge);
            laengster->nLaenge = 0;
        }
        fehlend += laenge - lauf;
    }
    return fehlend;
}

int GeteilteBloecke(const std::vector<int>& gewuenscht, const std::vector<int>& slots, int offen)
{
    if (gewuenscht.empty()) return 0;
    int geteilt = 0;
    for (const int laenge : BloeckeZuordnen(gewuenscht, slots).aOhne) {
        if (offen > 0)
            offen -= std::min(offen, laenge);
        else
            ++geteilt;
    }
    return geteilt;
}

namespace {

std::vector<int> PlatzierteSlots(const CUnt& unt)
{
    std::vector<int> slots;
    const std::size_t n = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (unt.m_aStd[i].IstPlatziert()) slots.push_back(unt.m_aStd[i].m_nStunde);
    }
    return slots;
}

}  // namespace

CBlockZuordnung BloeckeZuordnen(const CUnt& unt)
{
    const std::vector<int> gewuenscht = GewuenschteBloecke(unt);
    if (gewuenscht.empty()) return {};
    return BloeckeZuordnen(gewuenscht, PlatzierteSlots(unt));
}

int GeteilteBloecke(const CUnt& unt)
{
    const std::vector<int> gewuenscht = GewuenschteBloecke(unt);
    if (gewuenscht.empty()) return 0;
    return GeteilteBloecke(gewuenscht, PlatzierteSlots(unt), unt.m_nOffen);
}

int GeteilteBloecke()
{
    int summe = 0;
    for (const CUnt* unt : TheUntListe().m_apPlanListe) {
        if (unt != nullptr) summe += GeteilteBloecke(*unt);
    }
    return summe;
}
