// The slot evaluation: every lesson of a school rated at every slot of the
// week, as each placement pass does. A generated school of 40 classes, 80
// teachers, 50 rooms and 1,200 lessons (a tenth of them placed) on a week of
// 5 days of 8 periods; and the school of the data file named on the command
// line ("--horix_datei=<file>"), when one is named.

#include <benchmark/benchmark.h>

#include <string>

#include "base/texttabelle.h"
#include "benchdatei.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/modelldienste.h"
#include "model/optimiererdienste.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/uzeitpruefer.h"
#include "schulgenerator/schulgenerator.h"

namespace {

// The text table, the model's services and the optimiser's checker; the
// document is closed at the end.
class BewertungsUmgebung {
public:
    BewertungsUmgebung()
    {
        SetTextTabelle(&m_Texte);
        ModellDiensteAnmelden();
        m_pVorher = OptimiererAnmelden();
    }
    ~BewertungsUmgebung()
    {
        TheBewertung().Zuruecksetzen();
        m_Doc.OnCloseDocument();
        SetOptimiererDienste(m_pVorher);
        SetTextTabelle(nullptr);
    }
    BewertungsUmgebung(const BewertungsUmgebung&) = delete;
    BewertungsUmgebung& operator=(const BewertungsUmgebung&) = delete;

    CHDoc& Doc() { return m_Doc; }

private:
    CLinguaTabelle m_Texte;
    CHDoc m_Doc;
    IOptimiererDienste* m_pVorher = nullptr;
};

// Prepares the planning structures and rates every lesson at every slot
// per iteration, while placing.
void BewerteAlle(benchmark::State& state)
{
    COptimierung& opt = TheOptimierung();
    opt.Vorbereiten();
    opt.BuildStructures();
    CBewertung& bewertung = TheBewertung();
    bewertung.Anmelden();
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    const CUntListe& liste = TheUntListe();
    long long lessons = 0;
    long long summe = 0;
    for (auto _ : state) {
        for (const auto& unt : liste.Unterrichte()) {
            if (unt == nullptr || unt->m_nStunden == 0) continue;
            bewertung.SetUnt(*unt, CBewertung::kLeeren);
            summe += bewertung.Wert(1);
            ++lessons;
        }
    }
    benchmark::DoNotOptimize(summe);
    COptimierung::SetPlanung(0);
    state.SetItemsProcessed(lessons * TheZeitraster().GetStunden());
    state.counters["lessons"] = static_cast<double>(lessons) / static_cast<double>(state.iterations());
}

void BM_BewertungGenerierteSchule(benchmark::State& state)
{
    BewertungsUmgebung umgebung;
    CSchulGenerator(1, {.klassen = 40, .lehrer = 80, .faecher = 30, .raeume = 50, .unterrichte = 1200,
                        .platzierteUnterrichte = 120})
        .Erzeuge();
    BewerteAlle(state);
}
BENCHMARK(BM_BewertungGenerierteSchule)->Unit(benchmark::kMillisecond);

void BM_BewertungDatendatei(benchmark::State& state)
{
    if (BenchDatei().empty()) {
        state.SkipWithError("no data file named (--horix_datei=<file>)");
        return;
    }
    BewertungsUmgebung umgebung;
    if (!umgebung.Doc().OnOpenDocument(BenchDatei())) {
        state.SkipWithError("the data file could not be loaded");
        return;
    }
    BewerteAlle(state);
}
BENCHMARK(BM_BewertungDatendatei)->Unit(benchmark::kMillisecond);

}  // namespace
