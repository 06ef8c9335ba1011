#include "optimiser/pausenfenster.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/klale.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/elstunde.h"

namespace {

struct CFenster {
    int nVon = 0;
    int nBis = 0;
    int nTage = 0;
};

CFenster FensterVon(const CStpEl& element)
{
    const CTagesWerte* werte = element.GetTagesWerte();
    if (werte == nullptr) return {};
    CFenster f{werte->m_nGrenzen[CKlaLe::kSperreVon], werte->m_nGrenzen[CKlaLe::kSperreBis],
               werte->m_nGrenzen[CKlaLe::kSperreTage]};
    if (f.nTage <= 0 || f.nVon <= 0 || f.nBis < f.nVon) return {};
    return f;
}

bool ImFenster(const CFenster& fenster, const CZrStunde& zr)
{
    return zr.m_nPeriode >= fenster.nVon && zr.m_nPeriode <= fenster.nBis;
}

// The days of the element's window, best first: the fewest hours standing
// in the window, a window blocked by the time requests anyway, the earlier
// day.
std::vector<int> TageNachWahl(const CStpEl& element, const CFenster& fenster)
{
    const CZeitraster& raster = TheZeitraster();
    const int tage = std::min(raster.GetTage(), 31);
    std::vector<int> belegt(static_cast<std::size_t>(tage) + 1, 0);
    std::vector<int> offen(static_cast<std::size_t>(tage) + 1, 0);
    for (int s = 1; s <= raster.GetStunden(); ++s) {
        const CZrStunde* zr = raster.GetStunde(s);
        if (zr == nullptr || zr->m_nTag < 1 || zr->m_nTag > tage || !ImFenster(fenster, *zr)) continue;
        const auto t = static_cast<std::size_t>(zr->m_nTag);
        if (element.m_aSlots.GetUnt(s) != nullptr) ++belegt[t];
        if (element.GetZeitwunsch(s) != CZeitwunschArray::kGesperrt) ++offen[t];
    }
    std::vector<int> wahl;
    for (int t = 1; t <= tage; ++t) wahl.push_back(t);
    std::stable_sort(wahl.begin(), wahl.end(), [&](int a, int b) {
        const auto x = static_cast<std::size_t>(a);
        const auto y = static_cast<std::size_t>(b);
        if (belegt[x] != belegt[y]) return belegt[x] < belegt[y];
        return (offen[x] == 0) > (offen[y] == 0);
    });
    return wahl;
}

}  // namespace

void CPausenFenster::Festlegen()
{
    m_Tage.clear();
    const CZeitraster& raster = TheZeitraster();
    for (const char art : {'K', 'L'}) {
        CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        for (const auto& eintrag : liste->Elemente()) {
            if (eintrag == nullptr || eintrag->m_cArt != art) continue;
            auto& element = static_cast<CStpEl&>(*eintrag);
            const CFenster fenster = FensterVon(element);
            if (fenster.nTage == 0) continue;
            const std::vector<int> wahl = TageNachWahl(element, fenster);
            std::uint32_t tage = 0;
            for (std::size_t i = 0; i < wahl.size() && i < static_cast<std::size_t>(fenster.nTage); ++i) {
                tage |= 1U << wahl[i];
            }
            m_Tage[&element] = tage;
            for (int s = 1; s <= raster.GetStunden(); ++s) {
                const CZrStunde* zr = raster.GetStunde(s);
                if (zr == nullptr || (tage & (1U << zr->m_nTag)) == 0 || !ImFenster(fenster, *zr)) continue;
                CStpElSlot* slot = element.m_aSlots.GetSlot(s);
                if (slot != nullptr && slot->m_pUnt == nullptr) slot->m_nZustand |= elstunde::kGeschlossen;
            }
        }
    }
}

std::uint32_t CPausenFenster::Tage(const CStpEl& element) const
{
    const auto it = m_Tage.find(&element);
    return it != m_Tage.end() ? it->second : 0;
}

bool CPausenFenster::Gesperrt(const CStpEl& element, int stunde) const
{
    if (m_Tage.empty()) return false;
    const auto it = m_Tage.find(&element);
    if (it == m_Tage.end()) return false;
    const CZrStunde* zr = TheZeitraster().GetStunde(stunde);
    if (zr == nullptr || zr->m_nTag > 31 || (it->second & (1U << zr->m_nTag)) == 0) return false;
    return ImFenster(FensterVon(element), *zr);
}
