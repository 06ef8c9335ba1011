// The demo school as a planner meets it: loading data/demo/demo.kvn through
// the document, and the first optimisation with the values the control
// dialog opens with, on one core (one thread for the variants and one for
// the score matrix). The run's counters give the periods left unplaced and
// the collisions of the plan it leaves. Each iteration loads the school
// afresh; for the run the load is not timed.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/modelldienste.h"
#include "model/opteinstellungen.h"
#include "model/optimiererdienste.h"
#include "optimiser/optbericht.h"
#include "optimiser/optimierung.h"
#include "optimiser/optsteuerung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/planbefund.h"

namespace {

namespace fs = std::filesystem;

fs::path DemoDatei() { return HORIX_DEMO_DATEI; }

// A first run writes no work files.
class OhneArbeitsdateien final : public IOptBericht {
public:
    bool SpeichereArbeitsdatei(const fs::path& /*pfad*/) override { return false; }
};

class DemoUmgebung {
public:
    DemoUmgebung()
    {
        SetTextTabelle(&m_Texte);
        ModellDiensteAnmelden();
        m_pVorher = OptimiererAnmelden();
    }
    ~DemoUmgebung()
    {
        TheBewertung().Zuruecksetzen();
        m_Doc.OnCloseDocument();
        SetOptimiererDienste(m_pVorher);
        SetTextTabelle(nullptr);
    }
    DemoUmgebung(const DemoUmgebung&) = delete;
    DemoUmgebung& operator=(const DemoUmgebung&) = delete;

    bool Laden()
    {
        m_Doc.OnCloseDocument();
        return m_Doc.OnOpenDocument(DemoDatei());
    }

private:
    CLinguaTabelle m_Texte;
    CHDoc m_Doc;
    IOptimiererDienste* m_pVorher = nullptr;
};

void BM_DemoschuleLaden(benchmark::State& state)
{
    DemoUmgebung umgebung;
    for (auto _ : state) {
        if (!umgebung.Laden()) {
            state.SkipWithError("the demo school could not be loaded");
            return;
        }
    }
}
BENCHMARK(BM_DemoschuleLaden)->Unit(benchmark::kMillisecond);

void BM_DemoschuleErsteOptimierung(benchmark::State& state)
{
    DemoUmgebung umgebung;
    OhneArbeitsdateien bericht;
    int offen = 0;
    CPlanBefund befund;
    for (auto _ : state) {
        state.PauseTiming();
        if (!umgebung.Laden()) {
            state.SkipWithError("the demo school could not be loaded");
            return;
        }
        // OK in the control dialog as it opens.
        COptimierung& opt = TheOptimierung();
        COptSteuerWerte werte = SteuerWerteLaden(TheOptEinstellungen(), opt);
        if (SteuerWerteUebernehmen(werte, TheOptEinstellungen(), opt) != 0) {
            state.SkipWithError("the control dialog's values were refused");
            return;
        }
        opt.m_nRechenFaeden = 1;
        opt.m_nVariantenFaeden = 1;
        state.ResumeTiming();
        if (!opt.Run(bericht)) {
            state.SkipWithError("the run did not start");
            return;
        }
        state.PauseTiming();
        offen = opt.m_Ergebnisse.m_aBeste[0].m_nNichtVerplant;
        befund = PlanBefundZaehlen();
        state.ResumeTiming();
    }
    state.counters["unplaced"] = offen;
    state.counters["open"] = befund.nOffen;
    state.counters["collisions"] = befund.nKlassenKollisionen + befund.nLehrerKollisionen + befund.nRaumKollisionen;
}
BENCHMARK(BM_DemoschuleErsteOptimierung)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
