// One course optimisation run per kind on a generated upper grade: 120
// students with five choices each over about forty courses (twenty course
// lessons of one to three lines). Each iteration builds the school afresh
// (not timed) and runs preparation, band forming, the student steps, the
// finishing, the band writing and the write-back. The counters give the
// courses and students taken and the bands written.

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <vector>

#include "courses/kursbestand.h"
#include "courses/kursopt.h"
#include "model/daten.h"
#include "model/kursplanung.h"
#include "model/modelldienste.h"
#include "model/schule.h"
#include "model/untfolg.h"
#include "schulgenerator/kurs_generator.h"
#include "schulgenerator/schulgenerator.h"

namespace {

constexpr std::uint32_t kKursOptSeed = 84;

class KursOptBenchSchule {
public:
    explicit KursOptBenchSchule(bool einzeln = false) : m_pVorher(SchuleWaehlen(&m_Schule))
    {
        ModellDiensteAnmelden();
        KursPlanungAnmelden();
        SchulGroesse groesse;
        groesse.klassen = 8;
        groesse.lehrer = 30;
        groesse.faecher = 20;
        groesse.raeume = 10;
        groesse.unterrichte = 30;
        CSchulGenerator(kKursOptSeed, groesse).Erzeuge();
        if (einzeln) {
            m_apKurse = ErzeugeKursStudenten(kKursOptSeed, {.studenten = 120, .kursUnterrichte = 40, .wahlen = 5, .hoechstZeilen = 1});
        } else {
            m_apKurse = ErzeugeKursStudenten(kKursOptSeed, {.studenten = 120, .kursUnterrichte = 20, .wahlen = 5});
        }
    }
    ~KursOptBenchSchule()
    {
        TheKursBestand().Clear();
        SetKursPlanungDienste(nullptr);
        SchuleWaehlen(m_pVorher);
    }
    KursOptBenchSchule(const KursOptBenchSchule&) = delete;
    KursOptBenchSchule& operator=(const KursOptBenchSchule&) = delete;

    // The course lessons made.
    [[nodiscard]] const std::vector<CUnt*>& Kurse() const { return m_apKurse; }

private:
    std::vector<CUnt*> m_apKurse;
    CSchule m_Schule;
    CSchule* m_pVorher;
};

void KursOptimierungLauf(benchmark::State& state, bool einzeln, bool kollision)
{
    std::size_t kurse = 0;
    int baender = 0;
    int ohneBand = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto schule = std::make_unique<KursOptBenchSchule>(einzeln);
        CKursOptEinstellungen einst;
        einst.m_nArt = static_cast<int>(state.range(0));
        einst.m_nSchritte = 3;
        einst.m_nGleich = 30;
        einst.m_nWunsch = 10;
        einst.m_nMin = 10;
        einst.m_nMax = 10;
        einst.m_bKollisionErlaubt = kollision;
        einst.m_nMaxGesamtStunden = kollision ? 30 : 0;
        state.ResumeTiming();
        {
            CKursOptimierung opt(TheKursPlanung(), einst, nullptr);
            opt.Run();
            kurse = opt.Kurse().size();
        }
        state.PauseTiming();
        baender = 0;
        std::set<const CUnt*> imBand;
        for (const auto& f : TheDaten().m_apUntFolgen) {
            if (f->m_cArt != CUntFolg::kKursband || f->IsGeloescht()) continue;
            ++baender;
            imBand.insert(f->m_apUnterrichte.begin(), f->m_apUnterrichte.end());
        }
        ohneBand = static_cast<int>(schule->Kurse().size()) - static_cast<int>(imBand.size());
        schule.reset();
        state.ResumeTiming();
    }
    state.counters["kurse"] = static_cast<double>(kurse);
    state.counters["baender"] = baender;
    state.counters["ohneBand"] = ohneBand;
}
// Lessons of one to three lines: most courses sit in the fixed bands of
// their lesson.
BENCHMARK_CAPTURE(KursOptimierungLauf, Zeilen, false, false)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
// Forty lessons of one line: every band is formed by the run.
BENCHMARK_CAPTURE(KursOptimierungLauf, Einzeln, true, false)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
// The same with student collisions allowed within 30 band hours: the bands
// are merged into the budget.
BENCHMARK_CAPTURE(KursOptimierungLauf, Kollision, true, true)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
