#include "optimiser/auswerfen.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "optimiser/optergebnisse.h"
#include "optimiser/optimierung.h"
#include "optimiser/setzliste.h"
#include "optimiser/stpliste.h"
#include "optimiser/verdraengregeln.h"

namespace {

constexpr int kAwSchritteGrund = 2000;   // steps of a search at most: these
constexpr int kAwSchritteJeStunde = 400;  // and this many more per open hour
constexpr int kAwStillstand = 1000;        // steps without fewer open hours end the search
constexpr int kAwZufallProzent = 3;       // steps that take any possible slot
constexpr int kAwTabuGrund = 10;          // steps a lesson stays off the slot it was pushed out of
constexpr int kAwTabuStreuung = 10;

class CAuswerfen {
public:
    explicit CAuswerfen(COptimierung& opt)
        : m_Opt(opt),
          m_Zufall(0x5eed0000U + static_cast<std::uint32_t>(opt.m_nSerie * 64 + opt.m_nPlanInSerie)),
          m_nSlots(TheZeitraster().GetStunden())
    {
    }

    // The hours placed.
    int Lauf()
    {
        int anzahl = 0;
        for (CUnt* unt : TheUntListe().m_apPlanListe) {
            if (unt == nullptr || unt->m_nOffen == 0 || unt->m_aStd.empty() || !m_Regeln.Beweglich(*unt)) continue;
            m_apOffen.push_back(unt);
            anzahl += unt->m_nOffen;
        }
        if (anzahl == 0) return 0;
        const int anfang = anzahl;
        int beste = anzahl;
        CPlanAbbild besterPlan;
        m_Opt.m_Ergebnisse.TakeFrom(besterPlan);
        const int grenze = kAwSchritteGrund + kAwSchritteJeStunde * anzahl;
        bool seitBestem = false;  // the timetable differs from the plan kept
        int besserBei = 0;         // the step that last lowered the open hours
        for (m_nSchritt = 0; m_nSchritt < grenze && m_nSchritt - besserBei < kAwStillstand && anzahl > 0 && !m_Opt.Gestoppt();
             ++m_nSchritt) {
            std::erase_if(m_apOffen, [](const CUnt* unt) { return unt->m_nOffen == 0; });
            if (m_apOffen.empty()) break;
            int aenderung = 0;
            if (!Schritt(*m_apOffen[m_Zufall() % m_apOffen.size()], aenderung)) continue;
            anzahl += aenderung;
            seitBestem = true;
            if (anzahl < beste) {
                beste = anzahl;
                m_Opt.m_Ergebnisse.TakeFrom(besterPlan);
                seitBestem = false;
                besserBei = m_nSchritt;
            }
        }
        if (seitBestem) m_Opt.m_Ergebnisse.ApplyTo(besterPlan);
        RecalcStpLists(kStpLast);
        return anfang - beste;
    }

private:
    struct CKandidat {
        int m_nSlot;
        int m_nKosten;
    };

    // One hour of the lesson takes a slot; false when nothing moved, else
    // `aenderung` is the change of the open hours.
    bool Schritt(CUnt& unt, int& aenderung)
    {
        m_aKandidaten.clear();
        for (int s = 1; s <= m_nSlots; ++s) {
            int kosten = 0;
            if (!Kosten(unt, s, kosten)) continue;
            m_aKandidaten.push_back({s, kosten * 16 + static_cast<int>(m_Zufall() % 16)});
        }
        if (m_aKandidaten.empty()) return false;
        int s = std::min_element(m_aKandidaten.begin(), m_aKandidaten.end(), [](const CKandidat& a, const CKandidat& b) {
                    return a.m_nKosten < b.m_nKosten;
                })->m_nSlot;
        if (static_cast<int>(m_Zufall() % 100) < kAwZufallProzent) {
            s = m_aKandidaten[m_Zufall() % m_aKandidaten.size()].m_nSlot;
        }
        Halter(unt, s, m_apHalter);
        const std::vector<CUnt*> weg = m_apHalter;
        for (CUnt* halter : weg) halter->DeleteStd(s, CUnt::kBereichBleibt);
        RecalcStpLists(kStpLast);
        CVerdraengRegeln::Bewerte(unt, m_aWerte);
        // The day structures follow the placements made next: the next step
        // recomputes them before it rates, the search's end after its last.
        if (m_aWerte[static_cast<std::size_t>(s)] > CSetzListe::kUnmoeglich || !SetStunde(unt, s)) {
            // The evaluation refuses the place: the lessons go back, and
            // the lesson keeps off the slot for a while.
            for (CUnt* halter : weg) SetStunde(*halter, s);
            m_Tabu[Schluessel(unt, s)] = m_nSchritt + kAwSchritteGrund;
            return !weg.empty();
        }
        for (CUnt* halter : weg) {
            ++m_Ausgeworfen[halter];
            m_Tabu[Schluessel(*halter, s)] = m_nSchritt + kAwTabuGrund + static_cast<int>(m_Zufall() % kAwTabuStreuung);
            if (std::find(m_apOffen.begin(), m_apOffen.end(), halter) == m_apOffen.end()) m_apOffen.push_back(halter);
        }
        aenderung = static_cast<int>(weg.size()) - 1;
        return true;
    }

    // The cost of the slot for an hour of the lesson; false when the hour
    // cannot take it (blocked, a collision there, the lesson there already,
    // or a lesson in the way that may not move).
    bool Kosten(const CUnt& unt, int stunde, int& kosten)
    {
        if (!Halter(unt, stunde, m_apHalter)) return false;
        kosten = 0;
        for (const CUnt* halter : m_apHalter) {
            if (!m_Regeln.Beweglich(*halter) || !CVerdraengRegeln::StundeBeweglich(*halter, stunde)) return false;
            const auto it = m_Ausgeworfen.find(halter);
            kosten += 10 + (it != m_Ausgeworfen.end() ? it->second : 0);
        }
        if (Tabu(unt, stunde)) kosten += 1000;
        kosten += 4 * TagStunden(unt, stunde);
        return true;
    }

    // The lessons holding the lesson's classes and teachers at the slot.
    static bool Halter(const CUnt& unt, int stunde, std::vector<CUnt*>& halter)
    {
        return CVerdraengRegeln::Halter(unt, stunde, halter,
                                        [](const CStpEl& element, int slot) { return element.m_aSlots.GetUnt(slot); });
    }

    // The lesson's hours placed on the slot's day.
    static int TagStunden(const CUnt& unt, int stunde)
    {
        const CZeitraster& raster = TheZeitraster();
        const CZrStunde* zr = raster.GetStunde(stunde);
        if (zr == nullptr) return 0;
        return static_cast<int>(std::count_if(unt.m_aStd.begin(), unt.m_aStd.end(), [&raster, zr](const CUntStd& std) {
            const CZrStunde* andere = std.IstPlatziert() ? raster.GetStunde(std.m_nStunde) : nullptr;
            return andere != nullptr && andere->m_nTag == zr->m_nTag;
        }));
    }

    [[nodiscard]] std::int64_t Schluessel(const CUnt& unt, int stunde) const
    {
        return static_cast<std::int64_t>(unt.m_nNummer) * (m_nSlots + 1) + stunde;
    }
    [[nodiscard]] bool Tabu(const CUnt& unt, int stunde) const
    {
        const auto it = m_Tabu.find(Schluessel(unt, stunde));
        return it != m_Tabu.end() && it->second > m_nSchritt;
    }

    COptimierung& m_Opt;
    CVerdraengRegeln m_Regeln;
    std::mt19937 m_Zufall;
    int m_nSlots;
    int m_nSchritt = 0;
    std::vector<CUnt*> m_apOffen;
    std::vector<CUnt*> m_apHalter;
    std::vector<CKandidat> m_aKandidaten;
    std::vector<int> m_aWerte;
    std::unordered_map<const CUnt*, int> m_Ausgeworfen;
    std::unordered_map<std::int64_t, int> m_Tabu;
};

}  // namespace

int OffeneAuswerfen(COptimierung& opt)
{
    if (opt.m_bTeilLauf || (opt.m_nProzent >= 1 && opt.m_nProzent <= 99) || opt.m_nZeitbereiche > 1) return 0;
    return CAuswerfen(opt).Lauf();
}
