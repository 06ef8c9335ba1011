// The course data over a generated school with 120 course lessons and 300
// students, each with 8 assigned choices: the whole course data refresh,
// and the student collision test over every pair of course lessons (the
// lists sorted once, then scanned side by side).

#include <benchmark/benchmark.h>

#include <vector>

#include "base/texttabelle.h"
#include "courses/kursdaten_refresh.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/automeldungen.h"
#include "model/kursdaten.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "schulgenerator/schulgenerator.h"

namespace {

class KursBenchUmgebung {
public:
    KursBenchUmgebung()
    {
        SetTextTabelle(&m_Texte);
        m_pMeldungenVorher = SetAutoMeldungen(nullptr);
        CSchulGenerator(1, {.klassen = 20, .lehrer = 40, .faecher = 20, .raeume = 30, .unterrichte = 300, .kurse = 120,
                            .studenten = 300})
            .Erzeuge();
    }
    ~KursBenchUmgebung()
    {
        m_Doc.OnCloseDocument();
        SetAutoMeldungen(m_pMeldungenVorher);
        SetTextTabelle(nullptr);
    }
    KursBenchUmgebung(const KursBenchUmgebung&) = delete;
    KursBenchUmgebung& operator=(const KursBenchUmgebung&) = delete;

private:
    CLinguaTabelle m_Texte;
    CHDoc m_Doc;
    IAutoMeldungen* m_pMeldungenVorher = nullptr;
};

std::vector<CUnt*> KursUnterrichte()
{
    std::vector<CUnt*> kurse;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->HasSchueler()) kurse.push_back(unt.get());
    }
    return kurse;
}

void BM_RefreshKursDaten(benchmark::State& state)
{
    KursBenchUmgebung umgebung;
    for (auto _ : state) {
        KursDatenVeraltet();
        RefreshKursDaten();
    }
    state.counters["courses"] = static_cast<double>(KursUnterrichte().size());
}
BENCHMARK(BM_RefreshKursDaten)->Unit(benchmark::kMillisecond);

void BM_StudentKollisionAllePaare(benchmark::State& state)
{
    KursBenchUmgebung umgebung;
    const std::vector<CUnt*> kurse = KursUnterrichte();
    long long paare = 0;
    long long kollisionen = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kurse.size(); ++i) {
            for (std::size_t j = i + 1; j < kurse.size(); ++j) {
                kollisionen += StudentKollision(*kurse[i], *kurse[j]) != nullptr ? 1 : 0;
                ++paare;
            }
        }
    }
    state.SetItemsProcessed(paare);
    state.counters["collisions"] = static_cast<double>(kollisionen) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StudentKollisionAllePaare)->Unit(benchmark::kMillisecond);

}  // namespace
