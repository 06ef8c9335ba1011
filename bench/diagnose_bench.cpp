// The whole planning diagnosis: every line of the check list computed (as
// "Neu rechnen" does) over a generated school of 40 classes, 80 teachers,
// 50 rooms and 1,200 lessons whose periods the generator placed, and over
// the school of the data file named on the command line
// ("--horix_datei=<file>"), and over the demo school's size and eight times
// it (skalierteschule.h), whose loads are timed as well, so that the growth
// of both shows as the ratio of the two. The counters give the lines listed
// and the defects counted over all lines. Last, the total diagnosis window
// over the biggest of these schools.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <string>

#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "benchapp.h"
#include "benchdatei.h"
#include "calendar/periodendatei.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/modelldienste.h"
#include "model/optimiererdienste.h"
#include "model/periodendatei.h"
#include "model/planungszustand.h"
#include "model/untliste.h"
#include "optimiser/optimierung.h"
#include "optimiser/uzeitpruefer.h"
#include "grid/ui/vsflexgridex.h"
#include "planning/diagfenster.h"
#include "planning/ui/totaldiagdlg.h"
#include "schulgenerator/schulgenerator.h"
#include "skalierteschule.h"

namespace {

class DiagBenchUmgebung {
public:
    DiagBenchUmgebung()
    {
        SetTextTabelle(&m_Texte);
        ModellDiensteAnmelden();
        m_pVorher = OptimiererAnmelden();
        // The periods' records are read, as the program reads them.
        m_pPeriodenVorher = GetPeriodenDatei();
        PeriodenDateiAnmelden();
    }
    ~DiagBenchUmgebung()
    {
        TheDiagFenster().Reset();
        m_Doc.OnCloseDocument();
        SetPeriodenDatei(m_pPeriodenVorher);
        SetOptimiererDienste(m_pVorher);
        SetTextTabelle(nullptr);
    }
    DiagBenchUmgebung(const DiagBenchUmgebung&) = delete;
    DiagBenchUmgebung& operator=(const DiagBenchUmgebung&) = delete;

    CHDoc& Doc() { return m_Doc; }

private:
    CLinguaTabelle m_Texte;
    CHDoc m_Doc;
    IOptimiererDienste* m_pVorher = nullptr;
    IPeriodenDatei* m_pPeriodenVorher = nullptr;
};

void DiagnoseGanz(benchmark::State& state, DiagBenchUmgebung& umgebung)
{
    (void)umgebung;
    CDiagFenster& d = TheDiagFenster();
    d.Reset();
    SetPlanVorbereitung(0);
    TheOptimierung().Vorbereiten();
    d.m_Woche.SetFirstFullWeek(1);
    d.ApplyWeek();
    long long fehler = 0;
    long long zeilen = 0;
    for (auto _ : state) {
        d.m_bNeuRechnenLaeuft = true;
        d.FillCheckList(true);
        d.m_bNeuRechnenLaeuft = false;
        zeilen += static_cast<long long>(d.m_aZeilen.size());
        for (const auto& zellen : d.m_Liste.aZellen) benchmark::DoNotOptimize(zellen[2].size());
        fehler += static_cast<long long>(d.m_aFehler.size());
    }
    state.SetItemsProcessed(zeilen);
    state.counters["lines"] = static_cast<double>(zeilen) / static_cast<double>(state.iterations());
    // The listed lines' counts as shown in the list.
    double summe = 0;
    for (std::size_t i = 1; i < d.m_Liste.aZellen.size(); ++i) summe += std::stod("0" + d.m_Liste.aZellen[i][2].substr(0, d.m_Liste.aZellen[i][2].find_first_of(" .%(")));
    state.counters["defects"] = summe;
    static bool gezeigt = false;
    if (!gezeigt) {
        gezeigt = true;
        for (std::size_t i = 1; i < d.m_Liste.aZellen.size(); ++i) {
            std::printf("  %-22s %s\n", d.m_Liste.aZellen[i][3].c_str(), d.m_Liste.aZellen[i][2].c_str());
        }
    }
    benchmark::DoNotOptimize(fehler);
}

void BM_DiagnoseGenerierteSchule(benchmark::State& state)
{
    DiagBenchUmgebung umgebung;
    CSchulGenerator(1, {.klassen = 40, .lehrer = 80, .faecher = 30, .raeume = 50, .unterrichte = 1200,
                        .platzierteUnterrichte = 1200})
        .Erzeuge();
    DiagnoseGanz(state, umgebung);
}
BENCHMARK(BM_DiagnoseGenerierteSchule)->Unit(benchmark::kMillisecond);

void BM_DiagnoseDatendatei(benchmark::State& state)
{
    if (BenchDatei().empty()) {
        state.SkipWithError("no data file given (--horix_datei=<file>)");
        return;
    }
    DiagBenchUmgebung umgebung;
    if (!umgebung.Doc().OnOpenDocument(BenchDatei())) {
        state.SkipWithError("the data file could not be loaded");
        return;
    }
    DiagnoseGanz(state, umgebung);
}
BENCHMARK(BM_DiagnoseDatendatei)->Unit(benchmark::kMillisecond);

void BM_SkalierteSchuleLaden(benchmark::State& state)
{
    DiagBenchUmgebung umgebung;
    const std::string datei = SkalierteSchule(static_cast<int>(state.range(0))).string();
    for (auto _ : state) {
        umgebung.Doc().OnCloseDocument();
        if (datei.empty() || !umgebung.Doc().OnOpenDocument(datei)) {
            state.SkipWithError("the scaled school could not be written or loaded");
            return;
        }
    }
    state.counters["periods"] = GetPeriodenZahl();
    state.counters["lessons"] = static_cast<double>(TheUntListe().Unterrichte().size());
}
BENCHMARK(BM_SkalierteSchuleLaden)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_DiagnoseSkalierteSchule(benchmark::State& state)
{
    DiagBenchUmgebung umgebung;
    const std::string datei = SkalierteSchule(static_cast<int>(state.range(0))).string();
    umgebung.Doc().OnCloseDocument();
    if (datei.empty() || !umgebung.Doc().OnOpenDocument(datei)) {
        state.SkipWithError("the scaled school could not be written or loaded");
        return;
    }
    DiagnoseGanz(state, umgebung);
}
BENCHMARK(BM_DiagnoseSkalierteSchule)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The total diagnosis window opened over the biggest school the bench makes
// (the demo school's size times eight), as its command opens it: the dialog
// made, the diagnosis of the classes computed, its grid filled and sized and
// the dialog shown on Qt's offscreen platform; then closed again. The
// counters give the rows it lists and the school's lessons.
void BM_TotalDiagnoseFenster(benchmark::State& state)
{
    BenchApp();
    DiagBenchUmgebung umgebung;
    const std::string datei = SkalierteSchule(static_cast<int>(state.range(0))).string();
    if (datei.empty() || !umgebung.Doc().OnOpenDocument(datei)) {
        state.SkipWithError("the scaled school could not be written or loaded");
        return;
    }
    int zeilen = 0;
    for (auto _ : state) {
        const CTotalDiagDlg* dialog = TotalDiagOeffnen(nullptr);
        QApplication::processEvents();
        zeilen = dialog->Grid().GetRows() - dialog->Grid().GetFixedRows();
        TotalDiagSchliessen();
    }
    if (zeilen <= 0) state.SkipWithError("the total diagnosis listed no row");
    state.counters["rows"] = zeilen;
    state.counters["lessons"] = static_cast<double>(TheUntListe().Unterrichte().size());
}
BENCHMARK(BM_TotalDiagnoseFenster)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
