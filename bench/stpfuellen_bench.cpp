// Filling timetables: the grid of every class, teacher and room timetable
// of a generated school (40 classes, 80 teachers, 50 rooms, 1,200 lessons
// of which the generator places what fits) is laid out, filled with the
// element's lessons and prepared for drawing (related cells, joined runs).

#include <benchmark/benchmark.h>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/modelldienste.h"
#include "model/stpel.h"
#include "schulgenerator/schulgenerator.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

namespace {

// The text table and the model's services; the document is closed at the
// end.
class StpFuellUmgebung {
public:
    StpFuellUmgebung()
    {
        SetTextTabelle(&m_Texte);
        ModellDiensteAnmelden();
    }
    ~StpFuellUmgebung()
    {
        m_Doc.OnCloseDocument();
        SetTextTabelle(nullptr);
    }
    StpFuellUmgebung(const StpFuellUmgebung&) = delete;
    StpFuellUmgebung& operator=(const StpFuellUmgebung&) = delete;

private:
    CLinguaTabelle m_Texte;
    CHDoc m_Doc;
};

void BM_StpFuellenGenerierteSchule(benchmark::State& state)
{
    StpFuellUmgebung umgebung;
    CSchulGenerator(1, {.klassen = 40, .lehrer = 80, .faecher = 30, .raeume = 50, .unterrichte = 1200,
                        .platzierteUnterrichte = 1200})
        .Erzeuge();
    long long zeitplaene = 0;
    long long belegt = 0;
    for (auto _ : state) {
        for (const char art : {'K', 'L', 'R'}) {
            CStp stp(art, 1);
            CStpLayout layout(stp);
            layout.Build(stp);
            for (const auto& element : TheDaten().GetListe(art)->Elemente()) {
                auto* stpEl = dynamic_cast<CStpEl*>(element.get());
                if (stpEl == nullptr) continue;
                layout.m_pElement = stpEl;
                layout.m_pLetztesElement = nullptr;
                layout.Fill();
                layout.PrepareCells();
                belegt += layout.m_AktEintrag.nGesetzt;
                ++zeitplaene;
            }
        }
    }
    benchmark::DoNotOptimize(belegt);
    state.SetItemsProcessed(zeitplaene);
    state.counters["timetables"] = static_cast<double>(zeitplaene) / static_cast<double>(state.iterations());
    state.counters["placed"] = static_cast<double>(belegt) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StpFuellenGenerierteSchule)->Unit(benchmark::kMillisecond);

}  // namespace
