// Placing and removing lessons: every placement goes through the slot cells
// of its classes, teachers and rooms, so this is the hot path of planning
// and optimisation. A generated school of 40 classes, 80 teachers, 50 rooms
// and 1,200 lessons on a week of 5 days of 8 periods; its lessons are placed
// (with their rooms) and removed again. In the grouped school three lessons
// of a class always share a slot (as parallel groups do), so most cells hold
// several lessons and every removal hands a cell over.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/modelldienste.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "optimiser/stpliste.h"
#include "optimiser/uzeitpruefer.h"

// Heap allocations are counted while a placement run asks for it, so that
// it can report how many it makes; the other benchmarks pay no locked
// increment per allocation.
std::atomic<long long> g_nPlatzAllokationen{0};
std::atomic<bool> g_bAllokationenZaehlen{false};

void* operator new(std::size_t groesse)
{
    if (g_bAllokationenZaehlen.load(std::memory_order_relaxed)) g_nPlatzAllokationen.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(groesse != 0 ? groesse : 1)) return p;
    throw std::bad_alloc();
}
// The replaced operator new allocates with malloc, which the compiler does
// not see through when it inlines the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*groesse*/) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kPlatzTage = 5;
constexpr int kPerioden = 8;
constexpr int kKlassen = 40;
constexpr int kLehrer = 80;
constexpr int kRaeume = 50;
constexpr int kUnterrichte = 1200;

// The generated school: the elements live in the settings object's lists,
// the lessons here.
class Schule {
public:
    explicit Schule(bool gruppen = false) : m_bGruppen(gruppen)
    {
        ModellDiensteAnmelden();
        BaueZeitraster();
        for (int i = 0; i < kKlassen; ++i) m_apKla.push_back(static_cast<CKla*>(Neu('K', "K", i)));
        for (int i = 0; i < kLehrer; ++i) m_apLe.push_back(static_cast<CLe*>(Neu('L', "L", i)));
        for (int i = 0; i < kRaeume; ++i) m_apRaum.push_back(static_cast<CRaum*>(Neu('R', "R", i)));
        // Rooms in pairs: the second is the first's alternative room.
        for (std::size_t i = 0; i + 1 < m_apRaum.size(); i += 2) m_apRaum[i]->m_pRaum = m_apRaum[i + 1];
        for (int i = 0; i < kUnterrichte; ++i) BaueUnterricht(i);
    }
    ~Schule()
    {
        m_apUnt.clear();
        for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
        TheZeitraster().SetGrunddaten(0, 0, 0, 0, 1, 0, 0);
        TheZeitraster().ClearTables();
    }
    Schule(const Schule&) = delete;
    Schule& operator=(const Schule&) = delete;

    // Places every weekly period of every lesson at its slot, with rooms.
    void Platziere()
    {
        for (std::size_t i = 0; i < m_apUnt.size(); ++i) {
            CUnt& unt = *m_apUnt[i];
            for (int k = 0; k < unt.m_nStunden; ++k) {
                const int slot = Slot(static_cast<int>(i), k, m_bGruppen);
                bool neu = false;
                CUntStd* std = unt.PlaceAt((slot - 1) / kPerioden + 1, (slot - 1) % kPerioden + 1, 0, neu);
                if (std == nullptr) continue;
                std->SetRaeume(unt, 0);
                unt.RegisterStd(*std, 0);
            }
        }
    }

    // Takes every placement out again.
    void Entferne()
    {
        for (const auto& unt : m_apUnt) {
            while (unt->m_aStd[0].IstPlatziert()) unt->DeleteStd(unt->m_aStd[0].m_nStunde, CUnt::kBereichBleibt);
        }
    }

    [[nodiscard]] int Stunden() const
    {
        int stunden = 0;
        for (const auto& unt : m_apUnt) stunden += unt->m_nStunden;
        return stunden;
    }
    [[nodiscard]] int Offen() const
    {
        int offen = 0;
        for (const auto& unt : m_apUnt) offen += unt->m_nOffen;
        return offen;
    }

private:
    static void BaueZeitraster()
    {
        CZeitraster& raster = TheZeitraster();
        raster.SetGrunddaten(kPlatzTage, kPerioden, 2, 0, 1, 0, 0);
        raster.CreateTage();
        for (int tag = 1; tag <= kPlatzTage; ++tag) {
            raster.SetTagesbereich(tag, 1, kPerioden - 2, kPerioden - 1, kPerioden, 0, 0);
            raster.BuildTag(tag);
        }
        raster.Rebuild();
        raster.ComputeStundenFlags();
    }

    static CElement* Neu(char art, const char* vorsilbe, int nummer)
    {
        std::unique_ptr<CElement> element = CElListe::NewElement(art);
        element->m_strName = vorsilbe + std::to_string(nummer);
        return TheDaten().GetListe(art)->Add(std::move(element));
    }

    // Lesson i: one class, one or two teachers, one room row; every third
    // lesson has two weekly periods. The elements list the lesson.
    void BaueUnterricht(int i)
    {
        auto unt = std::make_unique<CUnt>();
        unt->m_nNummer = i + 1;
        unt->m_nStunden = static_cast<std::uint8_t>(i % 3 == 0 ? 2 : 1);
        unt->m_nOffen = unt->m_nStunden;
        unt->m_nRaumStunden = unt->m_nStunden;
        CKla* kla = m_apKla[static_cast<std::size_t>(i % kKlassen)];
        unt->m_apKla.push_back(kla);
        unt->m_apLe.push_back(m_apLe[static_cast<std::size_t>(i % kLehrer)]);
        if (i % 5 == 0) unt->m_apLe.push_back(m_apLe[static_cast<std::size_t>((i + 41) % kLehrer)]);
        CUntRaumZeile zeile;
        zeile.m_pRaum = m_apRaum[static_cast<std::size_t>((i * 2) % kRaeume)];
        unt->m_aRaumZeilen.push_back(zeile);
        unt->EnsureStdAnzahl();
        kla->m_apUnterrichte.push_back(unt.get());
        for (CLe* le : unt->m_apLe) le->m_apUnterrichte.push_back(unt.get());
        zeile.m_pRaum->m_apUnterrichte.push_back(unt.get());
        m_apUnt.push_back(std::move(unt));
    }

    // The slot of weekly period k of lesson i: the lessons of a class
    // spread over the week, a few of them colliding; grouped, three lessons
    // of the class in a row take the same slot.
    static int Slot(int i, int k, bool gruppen)
    {
        const int proKlasse = gruppen ? i / kKlassen / 3 : i / kKlassen;
        return (proKlasse * 3 + k * 17 + i % kKlassen) % (kPlatzTage * kPerioden) + 1;
    }

    std::vector<CKla*> m_apKla;
    std::vector<CLe*> m_apLe;
    std::vector<CRaum*> m_apRaum;
    std::vector<std::unique_ptr<CUnt>> m_apUnt;
    bool m_bGruppen;
};

// Every period finds its slot, and every one is open again afterwards; then
// the placements are made and taken out again, with the optimiser's
// placement checker registered or not.
void PlatziereUndEntferne(benchmark::State& state, bool mitPruefer, bool gruppen = false)
{
    Schule schule(gruppen);
    IOptimiererDienste* vorher = mitPruefer ? OptimiererAnmelden() : GetOptimiererDienste();
    schule.Platziere();
    const int offen = schule.Offen();
    schule.Entferne();
    if (offen != 0 || schule.Offen() != schule.Stunden()) state.SkipWithError("placements do not add up");
    const long long vorherAllokationen = g_nPlatzAllokationen.load();
    g_bAllokationenZaehlen = true;
    for (auto _ : state) {
        schule.Platziere();
        schule.Entferne();
    }
    g_bAllokationenZaehlen = false;
    state.SetItemsProcessed(state.iterations() * schule.Stunden());
    // Allocations per placement and removal (0 on an allocation-free path).
    state.counters["allocs"] = static_cast<double>(g_nPlatzAllokationen.load() - vorherAllokationen) /
                               static_cast<double>(state.iterations() * schule.Stunden());
    SetOptimiererDienste(vorher);
}

void BM_PlatziereUndEntferne(benchmark::State& state) { PlatziereUndEntferne(state, false); }
BENCHMARK(BM_PlatziereUndEntferne)->Unit(benchmark::kMillisecond);

// As during planning: every cell change goes through the placement checker.
void BM_PlatziereUndEntferneMitPruefer(benchmark::State& state) { PlatziereUndEntferne(state, true); }
BENCHMARK(BM_PlatziereUndEntferneMitPruefer)->Unit(benchmark::kMillisecond);

// The grouped school: the cells' further lessons at work.
void BM_PlatziereUndEntferneGruppen(benchmark::State& state) { PlatziereUndEntferne(state, false, true); }
BENCHMARK(BM_PlatziereUndEntferneGruppen)->Unit(benchmark::kMillisecond);

void BM_PlatziereUndEntferneGruppenMitPruefer(benchmark::State& state) { PlatziereUndEntferne(state, true, true); }
BENCHMARK(BM_PlatziereUndEntferneGruppenMitPruefer)->Unit(benchmark::kMillisecond);

// The day scans over every class and teacher of the placed school: the
// slot flags and day words of every day recomputed.
void BM_TagesScans(benchmark::State& state)
{
    Schule schule;
    IOptimiererDienste* vorher = OptimiererAnmelden();
    schule.Platziere();
    for (auto _ : state) benchmark::DoNotOptimize(RecalcStpLists(kStpAlle));
    state.SetItemsProcessed(state.iterations() * (kKlassen + kLehrer));
    schule.Entferne();
    SetOptimiererDienste(vorher);
}
BENCHMARK(BM_TagesScans)->Unit(benchmark::kMillisecond);

}  // namespace
