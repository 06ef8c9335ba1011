// Laying out timetables: the grid of every class, teacher and room
// timetable of a generated school of 40 classes, 80 teachers, 50 rooms and
// 1,200 lessons (a tenth of them placed) on a week of 5 days of 8 periods,
// as a window does when the planner walks through the elements; and the
// overviews of the three kinds over the whole school year.

#include <benchmark/benchmark.h>

#include <memory>

#include "base/texttabelle.h"
#include "base/schuljahrbasis.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/modelldienste.h"
#include "schulgenerator/schulgenerator.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

namespace {

// The text table, the model's services and the generated school; the
// document is closed at the end.
class LayoutBenchUmgebung {
public:
    LayoutBenchUmgebung()
    {
        SetTextTabelle(&m_Texte);
        ModellDiensteAnmelden();
        CSchulGenerator(1, {.klassen = 40, .lehrer = 80, .faecher = 30, .raeume = 50, .unterrichte = 1200,
                            .platzierteUnterrichte = 120})
            .Erzeuge();
    }
    ~LayoutBenchUmgebung()
    {
        TheDaten().ClearAktElemente();
        CHDoc().OnCloseDocument();
        SetTextTabelle(nullptr);
    }
    LayoutBenchUmgebung(const LayoutBenchUmgebung&) = delete;
    LayoutBenchUmgebung& operator=(const LayoutBenchUmgebung&) = delete;

private:
    CLinguaTabelle m_Texte;
};

// A format of the form over one week of the school year.
std::unique_ptr<CStp> BenchFormat(char art, int form)
{
    auto format = std::make_unique<CStp>(art, form);
    CStp& stp = *format;
    const int woche1 = AktuellesSchuljahr().m_ErsteWoche.GetTag();
    stp.m_nVonTag = woche1 + 14;
    stp.m_nBisTag = woche1 + 20;
    return format;
}

// Every element of the three kinds becomes the current element and its
// timetable is laid out in the form given by the argument (1 or 10).
void BM_StpLayoutEinzelplaene(benchmark::State& state)
{
    LayoutBenchUmgebung umgebung;
    const int form = static_cast<int>(state.range(0));
    long long plaene = 0;
    long long zellen = 0;
    for (auto _ : state) {
        for (const char art : {'K', 'L', 'R'}) {
            const std::unique_ptr<CStp> stpBesitz = BenchFormat(art, form);
            CStp& stp = *stpBesitz;
            CStpLayout layout(stp);
            for (const auto& element : TheDaten().GetListe(art)->Elemente()) {
                TheDaten().SetAktElement(element.get());
                layout.Reset();
                layout.Build(stp);
                zellen += static_cast<long long>(layout.Zellen().size());
                ++plaene;
            }
        }
    }
    benchmark::DoNotOptimize(zellen);
    state.SetItemsProcessed(plaene);
    state.counters["timetables"] = static_cast<double>(plaene) / static_cast<double>(state.iterations());
    state.counters["cells"] = static_cast<double>(zellen) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StpLayoutEinzelplaene)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The overviews (form 20 and 30) of classes, teachers and rooms over the
// whole school year, and the week layout (form 11) of one element of each
// kind over the school year.
void BM_StpLayoutUebersichten(benchmark::State& state)
{
    LayoutBenchUmgebung umgebung;
    const int form = static_cast<int>(state.range(0));
    long long zellen = 0;
    for (auto _ : state) {
        for (const char art : {'K', 'L', 'R'}) {
            CStp stp(art, form);
            stp.m_nVonTag = AktuellesSchuljahr().GetBeginn().GetTag();
            stp.m_nBisTag = AktuellesSchuljahr().GetEnde().GetTag();
            CStpLayout layout(stp);
            layout.Build(stp);
            zellen += static_cast<long long>(layout.Zellen().size());
        }
    }
    benchmark::DoNotOptimize(zellen);
    state.counters["cells"] = static_cast<double>(zellen) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StpLayoutUebersichten)->Arg(11)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
