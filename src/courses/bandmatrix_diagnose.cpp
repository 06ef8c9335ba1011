#include "courses/bandmatrix_diagnose.h"

#include <algorithm>

#include "model/daten.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/zeitraster.h"

CBandDiagDaten::UntSlots& CBandDiagDaten::Slots(const CUnt& unt)
{
    for (UntSlots& eintrag : m_aUntSlots) {
        if (eintrag.m_pUnt == &unt) return eintrag;
    }
    UntSlots neu;
    neu.m_pUnt = &unt;
    const std::size_t n = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (unt.m_aStd[i].m_nStunde > 0) neu.m_aSlots.push_back(static_cast<std::uint16_t>(unt.m_aStd[i].m_nStunde));
    }
    return m_aUntSlots.emplace_back(std::move(neu));
}

void CBandDiagDaten::Build()
{
    m_aUntSlots.clear();
    m_aErgebnis.clear();
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge != nullptr && !folge->IsGeloescht() && folge->m_cArt == CUntFolg::kKursband) AddBand(*folge);
    }
}

void CBandDiagDaten::AddBand(const CUntFolg& band)
{
    std::vector<Zerrissen> gruppen;
    int n = 0;
    for (const CUnt* unt : band.m_apUnterrichte) {
        if (unt == nullptr || unt->IsGeloescht() || unt->m_nStunden == 0) continue;
        ++n;
        for (const std::uint16_t slot : Slots(*unt).m_aSlots) {
            auto it = std::find_if(gruppen.begin(), gruppen.end(), [slot](const Zerrissen& g) { return g.m_nStunde == slot; });
            if (it == gruppen.end()) {
                gruppen.push_back(Zerrissen{&band, slot, {}});
                it = gruppen.end() - 1;
            }
            if (std::find(it->m_apUnt.begin(), it->m_apUnt.end(), unt) == it->m_apUnt.end()) it->m_apUnt.push_back(unt);
        }
    }
    // Largest groups first; equal ones keep their order.
    std::stable_sort(gruppen.begin(), gruppen.end(),
                     [](const Zerrissen& a, const Zerrissen& b) { return a.m_apUnt.size() > b.m_apUnt.size(); });
    const std::size_t k = std::min<std::size_t>(gruppen.size(), band.m_nGleichzeitig);
    for (std::size_t i = 0; i < k; ++i) {
        Zerrissen& gruppe = gruppen[i];
        for (const CUnt* unt : gruppe.m_apUnt) std::erase(Slots(*unt).m_aSlots, static_cast<std::uint16_t>(gruppe.m_nStunde));
        if (static_cast<int>(gruppe.m_apUnt.size()) < n) m_aErgebnis.push_back(std::move(gruppe));
    }
}

std::vector<std::string> CBandDiagDaten::Zeile(const Zerrissen& eintrag) const
{
    std::string slot;
    const CZeitraster& raster = TheZeitraster();
    if (const CZrStunde* s = raster.GetStunde(eintrag.m_nStunde)) slot = raster.GetStundenText(s->m_nTag, s->m_nPeriode);
    std::string dort;
    std::string fehlend;
    for (const CUnt* unt : eintrag.m_pBand->m_apUnterrichte) {
        if (unt == nullptr) continue;
        const bool da = std::find(eintrag.m_apUnt.begin(), eintrag.m_apUnt.end(), unt) != eintrag.m_apUnt.end();
        std::string& ziel = da ? dort : fehlend;
        if (!ziel.empty()) ziel += ", ";
        ziel += std::to_string(unt->m_nNummer);
    }
    return {eintrag.m_pBand->m_strName, slot, dort, fehlend};
}
