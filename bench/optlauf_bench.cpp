// A whole run of the optimiser with one strategy and the school's own
// settings and weights: the school of the data file named on the command
// line ("--horix_datei=<file>", or every data file of a folder named there,
// one after the other, each with a line of its figures) and a generated school of 40 classes, 80
// teachers, 50 rooms and 1,200 lessons. Each iteration loads the school
// afresh (not timed) and runs; the counters give the result row of the
// best plan (total, unplaced hours, gaps, core-time violations), the hours
// the placement passes placed per second (also those of plan variants
// computed on copies of the school), the seconds to the first complete
// plan, every period placed, every double period and block whole and none
// on a collision or a blocked slot (-1:
// none; also in CPU seconds of the process), and what the count of the
// timetable's faults finds in the best plan (collisions, placements in
// blocked slots, open periods, gaps of classes and teachers, a subject
// twice a day, double periods and blocks split). Each run prints its time
// and these figures on a line of its own, and on the next line the CPU
// seconds of its stages. Select a strategy by its name, e.g.
// --benchmark_filter=OptLauf.*/C. The work files go to a temporary folder.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "benchdatei.h"
#include "document/hdoc.h"
#include "document/schulkopie.h"
#include "document/linguatabelle.h"
#include "model/modelldienste.h"
#include "model/schule.h"
#include "model/optimiererdienste.h"
#include "model/opteinstellungen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/blockteilung.h"
#include "optimiser/optbericht.h"
#include "optimiser/optimierung.h"
#include "optimiser/reparatur.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/stufenzeiten.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/planbefund.h"
#include "schulgenerator/schulgenerator.h"

namespace {

namespace fs = std::filesystem;

// The work files are written through the document into a private folder.
class OptLaufBericht final : public IOptBericht {
public:
    explicit OptLaufBericht(CHDoc& doc) : m_Doc(doc)
    {
        m_Ordner = fs::temp_directory_path() / "horix_bench_optlauf";
        fs::create_directories(m_Ordner);
    }
    bool SpeichereArbeitsdatei(const fs::path& pfad) override
    {
        const fs::path vorher = m_Doc.GetPathName();
        const bool ok = m_Doc.OnSaveDocument(pfad);
        m_Doc.SetPathName(vorher);
        return ok;
    }
    fs::path Ablageordner() const override { return m_Ordner; }
    // The run works on a copy of the school, its plan variants on copies
    // of their own.
    std::unique_ptr<CSchule> SchuleFuerLauf() override { return SchuleKopieren(); }
    // The progress steps' rows are not shown.
    bool FortschrittZeilen() const override { return false; }
    void VarianteFertig(int /*serie*/, int /*plan*/, const COptErgebnis& /*zeile*/) override { Pruefen(); }
    // A whole plan of strategies C and D before their last series, in the
    // copy of the school it was completed on.
    void PlanVollstaendig(int /*serie*/, const COptErgebnis& /*zeile*/) override { Pruefen(); }

    // A run begins: the time to its first complete plan counts from now.
    void Beginnen()
    {
        m_Beginn = std::chrono::steady_clock::now();
        m_BeginnCpu = ProzessSekunden();
        m_Vollstaendig.reset();
        m_VollstaendigCpu.reset();
    }
    // Seconds from the run's beginning to its first plan with every period
    // placed and none on a collision or a blocked slot; -1 when it had none.
    [[nodiscard]] double Vollstaendig() const { return m_Vollstaendig.value_or(-1.0); }
    // Seconds since the run's beginning, and CPU seconds of the process.
    [[nodiscard]] double Sekunden() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Beginn).count();
    }
    [[nodiscard]] double CpuSekunden() const { return ProzessSekunden() - m_BeginnCpu; }
    // The same in CPU seconds of the process (of all its threads), which a
    // loaded machine stretches less than the wall time.
    [[nodiscard]] double VollstaendigCpu() const { return m_VollstaendigCpu.value_or(-1.0); }

private:
    // The time of the first plan of the current school that is whole.
    void Pruefen()
    {
        if (m_Vollstaendig) return;
        for (const CUnt* unt : TheUntListe().m_apPlanListe) {
            if (unt->m_nOffen != 0) return;
        }
        if (FalschPlatzierteStunden() != 0 || GeteilteBloecke() != 0) return;
        m_Vollstaendig = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Beginn).count();
        m_VollstaendigCpu = ProzessSekunden() - m_BeginnCpu;
    }

    CHDoc& m_Doc;
    fs::path m_Ordner;
    std::chrono::steady_clock::time_point m_Beginn;
    std::optional<double> m_Vollstaendig;
    double m_BeginnCpu = 0.0;
    std::optional<double> m_VollstaendigCpu;

    static double ProzessSekunden()
    {
        timespec zeit{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &zeit);
        return static_cast<double>(zeit.tv_sec) + static_cast<double>(zeit.tv_nsec) * 1e-9;
    }
};

class OptLaufUmgebung {
public:
    OptLaufUmgebung()
    {
        SetTextTabelle(&m_Texte);
        ModellDiensteAnmelden();
        m_pVorher = OptimiererAnmelden();
    }
    ~OptLaufUmgebung()
    {
        TheBewertung().Zuruecksetzen();
        m_Doc.OnCloseDocument();
        SetOptimiererDienste(m_pVorher);
        SetTextTabelle(nullptr);
    }
    OptLaufUmgebung(const OptLaufUmgebung&) = delete;
    OptLaufUmgebung& operator=(const OptLaufUmgebung&) = delete;

    CHDoc& Doc() { return m_Doc; }

private:
    CLinguaTabelle m_Texte;
    CHDoc m_Doc;
    IOptimiererDienste* m_pVorher = nullptr;
};

// Loads the school (a file, or the generated school when the path is
// empty); false when it could not be loaded.
bool OptLaufLaden(OptLaufUmgebung& umgebung, const std::string& datei)
{
    umgebung.Doc().OnCloseDocument();
    if (!datei.empty()) return umgebung.Doc().OnOpenDocument(datei);
    CSchulGenerator(1, {.klassen = 40, .lehrer = 80, .faecher = 30, .raeume = 50, .unterrichte = 1200,
                        .platzierteUnterrichte = 0})
        .Erzeuge();
    return true;
}

// The result of one run on one school.
struct OptLaufErgebnis {
    COptErgebnis zeile;
    CPlanBefund befund;
    int offen = 0;
    int stunden = 0;
    long long platzierungen = 0;
    double sekunden = 0.0;
    double cpuSekunden = 0.0;
    COptStufenZeiten stufen;
};

// One run on the school of the data file (the generated school when the
// path is empty); false (with the error set) when it could not be made.
bool EinLauf(benchmark::State& state, OptLaufUmgebung& umgebung, OptLaufBericht& bericht, const std::string& datei,
             char strategie, OptLaufErgebnis& ergebnis)
{
    state.PauseTiming();
    if (!OptLaufLaden(umgebung, datei)) {
        state.SkipWithError("the data file could not be loaded");
        return false;
    }
    TheOptEinstellungen().m_cStrategie = strategie;
    // The controller of the school just loaded: the document made a
    // school of its own for it.
    COptimierung& opt = TheOptimierung();
    opt.m_nRechenFaeden = BenchFaeden();
    opt.m_nVariantenFaeden = BenchVariantenFaeden();
    bericht.Beginnen();
    state.ResumeTiming();
    if (!opt.Run(bericht)) {
        state.SkipWithError("the run did not start");
        return false;
    }
    ergebnis.sekunden = bericht.Sekunden();
    ergebnis.cpuSekunden = bericht.CpuSekunden();
    ergebnis.platzierungen = opt.m_SetzListe.Platzierungen();
    ergebnis.stufen = opt.m_StufenZeiten;
    ergebnis.zeile = opt.m_Ergebnisse.m_aBeste[0];
    ergebnis.offen = 0;
    ergebnis.stunden = 0;
    for (const CUnt* unt : TheUntListe().m_apPlanListe) {
        ergebnis.offen += unt->m_nOffen;
        ergebnis.stunden += unt->m_nStunden;
    }
    state.PauseTiming();
    ergebnis.befund = PlanBefundZaehlen();
    state.ResumeTiming();
    return true;
}

// The schools of the run: the data file, or every data file of the folder
// in the order of their names.
std::vector<std::string> Schulen(const std::string& datei)
{
    if (datei.empty() || !fs::is_directory(datei)) return {datei};
    std::vector<std::string> schulen;
    for (const auto& eintrag : fs::directory_iterator(datei)) {
        if (eintrag.is_regular_file() && eintrag.path().extension() == ".kvn") schulen.push_back(eintrag.path().string());
    }
    std::sort(schulen.begin(), schulen.end());
    return schulen;
}

// The CPU seconds of the run's stages, and what the process spent besides
// (starting, ending, writing the work files, the score matrix's workers).
void StufenDrucken(const OptLaufErgebnis& ergebnis)
{
    std::string zeile = "  stages, CPU s:";
    double summe = 0.0;
    for (int i = 0; i < COptStufenZeiten::kAnzahl; ++i) {
        const auto stufe = static_cast<COptStufenZeiten::EStufe>(i);
        const double sekunden = ergebnis.stufen.Sekunden(stufe);
        summe += sekunden;
        char teil[64];
        std::snprintf(teil, sizeof teil, " %s %.2f,", COptStufenZeiten::Name(stufe), sekunden);
        zeile += teil;
    }
    char rest[48];
    std::snprintf(rest, sizeof rest, " other %.2f\n", ergebnis.cpuSekunden - summe);
    zeile += rest;
    std::fputs(zeile.c_str(), stdout);
}

void OptLauf(benchmark::State& state, const std::string& datei, char strategie, const char* name)
{
    OptLaufUmgebung umgebung;
    OptLaufBericht bericht(umgebung.Doc());
    long long platzierungen = 0;
    OptLaufErgebnis ergebnis;
    const std::vector<std::string> schulen = Schulen(datei);
    for (auto _ : state) {
        for (const std::string& schule : schulen) {
            if (!EinLauf(state, umgebung, bericht, schule, strategie, ergebnis)) return;
            platzierungen += ergebnis.platzierungen;
            const COptErgebnis& zeile = ergebnis.zeile;
            const CPlanBefund& befund = ergebnis.befund;
            std::printf("%s %c: %.1f s (CPU %.1f s); total %d, unplaced %d, gaps %d, core time %d; %d of %d hours open; "
                        "first complete plan %.1f s (CPU %.2f s); collisions %d class, %d teacher, %d room; %d in "
                        "blocked slots; %d open; gaps %d class, %d teacher; subject twice a day %d; split %d\n",
                        schule.empty() ? name : schule.c_str(), strategie, ergebnis.sekunden, ergebnis.cpuSekunden,
                        zeile.m_nBewertung, zeile.m_nNichtVerplant, zeile.m_nHohlstunden, zeile.m_nKernzeitverletzungen,
                        ergebnis.offen, ergebnis.stunden, bericht.Vollstaendig(), bericht.VollstaendigCpu(),
                        befund.nKlassenKollisionen, befund.nLehrerKollisionen, befund.nRaumKollisionen,
                        befund.nGesperrt, befund.nOffen, befund.nKlassenHohl, befund.nLehrerHohl, befund.nFachZweimal,
                        befund.nGeteilt);
            StufenDrucken(ergebnis);
            std::fflush(stdout);
        }
    }
    // The counters: those of the last school.
    const COptErgebnis& zeile = ergebnis.zeile;
    const CPlanBefund& befund = ergebnis.befund;
    state.SetItemsProcessed(platzierungen);
    state.counters["total"] = zeile.m_nBewertung;
    state.counters["unplaced"] = zeile.m_nNichtVerplant;
    state.counters["gaps"] = zeile.m_nHohlstunden;
    state.counters["core"] = zeile.m_nKernzeitverletzungen;
    state.counters["open"] = ergebnis.offen;
    state.counters["hours"] = ergebnis.stunden;
    state.counters["placements"] = static_cast<double>(platzierungen) / static_cast<double>(state.iterations());
    state.counters["seconds"] = ergebnis.sekunden;
    state.counters["cpu_s"] = ergebnis.cpuSekunden;
    state.counters["complete_s"] = bericht.Vollstaendig();
    state.counters["complete_cpu_s"] = bericht.VollstaendigCpu();
    state.counters["class_collisions"] = befund.nKlassenKollisionen;
    state.counters["teacher_collisions"] = befund.nLehrerKollisionen;
    state.counters["room_collisions"] = befund.nRaumKollisionen;
    state.counters["blocked"] = befund.nGesperrt;
    state.counters["hard"] = befund.HarteFehler();
    state.counters["periods_open"] = befund.nOffen;
    state.counters["class_gaps"] = befund.nKlassenHohl;
    state.counters["teacher_gaps"] = befund.nLehrerHohl;
    state.counters["subject_twice"] = befund.nFachZweimal;
    state.counters["split"] = befund.nGeteilt;
}

void BM_OptLaufDatendatei(benchmark::State& state, char strategie)
{
    if (BenchDatei().empty()) {
        state.SkipWithError("no data file named (--horix_datei=<file>)");
        return;
    }
    OptLauf(state, BenchDatei(), strategie, BenchDatei().c_str());
}

void BM_OptLaufGenerierteSchule(benchmark::State& state, char strategie)
{
    OptLauf(state, {}, strategie, "generated school");
}

BENCHMARK_CAPTURE(BM_OptLaufDatendatei, A, 'A')->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_OptLaufDatendatei, B, 'B')->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_OptLaufDatendatei, C, 'C')->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_OptLaufDatendatei, D, 'D')->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_OptLaufGenerierteSchule, A, 'A')->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_OptLaufGenerierteSchule, B, 'B')->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_OptLaufGenerierteSchule, C, 'C')->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_OptLaufGenerierteSchule, D, 'D')->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
