// The lookups by name and the pass that recomputes every sequence after
// lesson changes: its lessons, its marks, the slots where a band stands as
// a whole, and the fixing of bands while the optimisation runs.

#include "model/untfolgliste.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/daten.h"
#include "base/nachfrage.h"
#include "model/detail/folgfragen.h"
#include "model/optsteuerung.h"
#include "model/unt.h"

namespace {

constexpr int kMaxNamensZusatz = 98;

// A placed entry of a band lesson at a slot.
struct SlotEintrag {
    CUntFolg* m_pFolge = nullptr;
    CUnt* m_pUnt = nullptr;
    std::uint16_t m_nStunde = 0;
    std::size_t m_nLektionen = 0;  // lessons of the sequence when the entry was taken
    std::size_t m_nFolge = 0;      // the sequence's position in the list
    bool m_bWeg = false;
};

bool Ausgesetzt(const CUnt& unt) { return (unt.m_nZustand2 & CUnt::kZ2Inaktiv) != 0; }

// Step 1 for one sequence that is not deleted.
void PruefeFolge(CUntFolg& folge, std::size_t position, std::vector<SlotEintrag>& eintraege)
{
    folge.m_nInaktiv = 0;
    folge.m_aStunden.clear();
    auto& unterrichte = folge.m_apUnterrichte;
    if (unterrichte.size() < 2 && TheOptSteuerung().m_nLaufZustand != 0) {
        folge.m_nInaktiv = 1;
        return;
    }
    std::erase_if(unterrichte, [](const CUnt* unt) { return unt == nullptr || unt->IsGeloescht(); });
    int aktiv = 0;
    for (std::size_t i = 0; i < unterrichte.size(); ++i) {
        CUnt* unt = unterrichte[i];
        if (!Ausgesetzt(*unt)) ++aktiv;
        if (folge.m_cArt == CUntFolg::kKursband && !Ausgesetzt(*unt)) {
            const std::size_t stunden = std::min<std::size_t>(unt->m_nStunden, unt->m_aStd.size());
            for (std::size_t n = 0; n < stunden; ++n) {
                const std::int16_t stunde = unt->m_aStd[n].m_nStunde;
                if (stunde <= 0) continue;
                eintraege.push_back({&folge, unt, static_cast<std::uint16_t>(stunde), unterrichte.size(), position, false});
            }
        } else if (folge.m_cArt == CUntFolg::kFolge) {
            unt->m_nFlags2 |= i == 0 ? CUnt::kFlag1 : (i == 1 ? CUnt::kFlag5 : CUnt::kFlag9);
        }
    }
    if (aktiv < 2) folge.m_nFlags1 |= CUntFolg::kZuWenige;
    // Suspended lessons at the front go to the end, in one pass at most.
    for (std::size_t n = unterrichte.size(); n > 0 && Ausgesetzt(*unterrichte.front()); --n) {
        std::rotate(unterrichte.begin(), unterrichte.begin() + 1, unterrichte.end());
    }
    if (unterrichte.empty()) {
        folge.m_nInaktiv = 1;
    } else if (folge.m_cArt == CUntFolg::kAltFolge) {
        unterrichte.front()->m_nZustand4 |= CUnt::kZ4FolgeErster;
    } else if (folge.m_cArt == CUntFolg::kKursband) {
        folge.CheckGleichzeitig(0);
    }
}

// Step 3: one pass over the entries. A run of entries of one slot and one
// sequence counts when it holds all of the sequence's lessons (with
// `mehrheit` also more than half of them).
void ZaehleKomplette(std::vector<SlotEintrag>& eintraege, bool mehrheit)
{
    const bool laeuft = TheOptSteuerung().m_nLaufZustand != 0;
    std::size_t i = 0;
    while (i < eintraege.size()) {
        if (eintraege[i].m_bWeg) {
            ++i;
            continue;
        }
        // The run: the following entries of the same slot and sequence that
        // are still there.
        std::vector<std::size_t> lauf{i};
        std::size_t j = i + 1;
        for (; j < eintraege.size(); ++j) {
            if (eintraege[j].m_bWeg) continue;
            if (eintraege[j].m_nStunde != eintraege[i].m_nStunde || eintraege[j].m_pFolge != eintraege[i].m_pFolge) break;
            lauf.push_back(j);
        }
        CUntFolg& folge = *eintraege[i].m_pFolge;
        const std::uint16_t stunde = eintraege[i].m_nStunde;
        const std::size_t h = folge.m_apUnterrichte.size();
        const bool zaehlt = lauf.size() == h || (mehrheit && lauf.size() > h / 2);
        if (zaehlt) {
            ++folge.m_nKomplett;
            folge.m_aStunden.push_back(stunde);
            if (laeuft && ((folge.m_nFlags1 & CUntFolg::kFixiert) != 0 || folge.HasFixedAt(stunde, 0))) {
                folge.SetStdFlags(stunde, 0);
            }
            // A lesson's placement counts for one sequence only.
            for (const std::size_t k : lauf) {
                const CUnt* unt = eintraege[k].m_pUnt;
                for (SlotEintrag& eintrag : eintraege) {
                    if (eintrag.m_pUnt == unt && eintrag.m_nStunde == stunde) eintrag.m_bWeg = true;
                }
            }
        }
        i = j;
    }
}

// Step 4 for one band: its fixed slots are fixed for all its lessons, or
// the partly fixed lessons lose their placements there.
void FixiereBand(CUntFolg& folge)
{
    const int noetig = folge.m_nGleichzeitig;
    for (std::size_t i = 0; i < folge.m_apUnterrichte.size(); ++i) {
        const CUnt* unt = folge.m_apUnterrichte[i];
        std::vector<int> fix;
        unt->GetFixSlots(fix);
        if (fix.empty() || static_cast<int>(unt->m_nStunden) - noetig >= static_cast<int>(fix.size())) continue;
        const int g = folge.MarkOrRemove(fix, 100, 1);
        if (g >= noetig) return;
        const int h = folge.MarkOrRemove(fix, 80, 1);
        if (g + h >= noetig) return;
        folge.MarkOrRemove(fix, 80, 0);
    }
}

}  // namespace

CUntFolg* FindSameNameFolg(const CUntFolgListe& liste, const CUntFolg& folge)
{
    for (const auto& andere : liste) {
        if (andere.get() != &folge && andere->m_strName == folge.m_strName && andere->m_nPeriode == folge.m_nPeriode) {
            return andere.get();
        }
    }
    return nullptr;
}

std::string MakeUniqueFolgName(const CUntFolgListe& liste, CUntFolg& folge)
{
    if (FindSameNameFolg(liste, folge) == nullptr) return {};
    const std::string name = folge.m_strName;
    std::string frei;
    for (int n = 1; n <= kMaxNamensZusatz && frei.empty(); ++n) {
        folge.m_strName = name + std::to_string(n);
        if (FindSameNameFolg(liste, folge) == nullptr) frei = folge.m_strName;
    }
    folge.m_strName = name;
    return frei;
}

void CDaten::UpdateGleichzeitig()
{
    GleichzeitigFrage().ClearAsked();
    std::vector<SlotEintrag> eintraege;
    for (std::size_t position = 0; position < m_apUntFolgen.size(); ++position) {
        CUntFolg* folge = m_apUntFolgen[position].get();
        if (folge == nullptr) continue;
        folge->m_nKlassenSchueler = 0;
        folge->m_nListenSchueler = 0;
        folge->m_nKomplett = 0;
        folge->m_nFlags1 &= static_cast<std::uint8_t>(~CUntFolg::kZuWenige);
        if (!folge->IsGeloescht()) PruefeFolge(*folge, position, eintraege);
    }

    std::stable_sort(eintraege.begin(), eintraege.end(), [](const SlotEintrag& a, const SlotEintrag& b) {
        if (a.m_nStunde != b.m_nStunde) return a.m_nStunde < b.m_nStunde;
        if (a.m_nLektionen != b.m_nLektionen) return a.m_nLektionen > b.m_nLektionen;
        return a.m_nFolge < b.m_nFolge;
    });
    ZaehleKomplette(eintraege, false);
    ZaehleKomplette(eintraege, true);

    if (TheOptSteuerung().m_nLaufZustand == 0) return;
    for (const auto& folge : m_apUntFolgen) {
        if (folge == nullptr || folge->IsGeloescht() || folge->m_cArt != CUntFolg::kKursband) continue;
        if (folge->m_apUnterrichte.size() >= 2) FixiereBand(*folge);
    }
}

void CDaten::NormalizeBandFlags(int flags)
{
    if ((flags & 1) == 0) return;
    for (const auto& folge : m_apUntFolgen) {
        if (folge != nullptr && folge->HasFixedAt(0, 1)) folge->SetStdFlags(0, 2);
    }
}
