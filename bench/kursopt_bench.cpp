// One course optimisation run per kind on a generated upper grade: 120
// students with five choices each over about forty courses (twenty course
// lessons of one to three lines). Each iteration builds the school afresh
// (not timed) and runs preparation, band forming, the student steps, the
// finishing, the band writing and the write-back. The counters give the
// courses and students taken and the bands written.

#include <benchmark/benchmark.h>

#include <memory>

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
    KursOptBenchSchule() : m_pVorher(SchuleWaehlen(&m_Schule))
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
        ErzeugeKursStudenten(kKursOptSeed, {.studenten = 120, .kursUnterrichte = 20, .wahlen = 5});
    }
    ~KursOptBenchSchule()
    {
        TheKursBestand().Clear();
        SetKursPlanungDienste(nullptr);
        SchuleWaehlen(m_pVorher);
    }
    KursOptBenchSchule(const KursOptBenchSchule&) = delete;
    KursOptBenchSchule& operator=(const KursOptBenchSchule&) = delete;

private:
    CSchule m_Schule;
    CSchule* m_pVorher;
};

void KursOptimierungLauf(benchmark::State& state)
{
    std::size_t kurse = 0;
    int baender = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto schule = std::make_unique<KursOptBenchSchule>();
        CKursOptEinstellungen einst;
        einst.m_nArt = static_cast<int>(state.range(0));
        einst.m_nSchritte = 3;
        einst.m_nGleich = 30;
        einst.m_nWunsch = 10;
        einst.m_nMin = 10;
        einst.m_nMax = 10;
        state.ResumeTiming();
        {
            CKursOptimierung opt(TheKursPlanung(), einst, nullptr);
            opt.Run();
            kurse = opt.Kurse().size();
        }
        state.PauseTiming();
        baender = 0;
        for (const auto& f : TheDaten().m_apUntFolgen) {
            if (f->m_cArt == CUntFolg::kKursband && !f->IsGeloescht()) ++baender;
        }
        schule.reset();
        state.ResumeTiming();
    }
    state.counters["kurse"] = static_cast<double>(kurse);
    state.counters["baender"] = baender;
}
BENCHMARK(KursOptimierungLauf)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
