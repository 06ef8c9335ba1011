// The student collision test of two course lessons over a generated upper
// school: 300 students of four classes with eight course choices each over
// 120 course lessons of one to three courses. Every pair of course lessons
// is tested, as the optimiser and the planning checks do; the first pass
// puts the student lists into their fixed order, the later ones find them
// in order. The counters give the pairs tested and those sharing a student.

#include <benchmark/benchmark.h>

#include <vector>

#include "model/modelldienste.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "schulgenerator/kurs_generator.h"
#include "schulgenerator/schulgenerator.h"

namespace {

constexpr std::uint32_t kKursSeed = 82;

// A school of its own, selected while the benchmark runs.
class KursBenchSchule {
public:
    KursBenchSchule() : m_pVorher(SchuleWaehlen(&m_Schule))
    {
        ModellDiensteAnmelden();
        SchulGroesse groesse;
        groesse.klassen = 12;
        groesse.lehrer = 40;
        groesse.faecher = 20;
        groesse.raeume = 20;
        groesse.unterrichte = 60;
        CSchulGenerator(kKursSeed, groesse).Erzeuge();
        m_apKurse = ErzeugeKursStudenten(kKursSeed, {.studenten = 300, .kursUnterrichte = 120, .wahlen = 8});
    }
    ~KursBenchSchule() { SchuleWaehlen(m_pVorher); }
    KursBenchSchule(const KursBenchSchule&) = delete;
    KursBenchSchule& operator=(const KursBenchSchule&) = delete;

    const std::vector<CUnt*>& Kurse() const { return m_apKurse; }

private:
    CSchule m_Schule;
    CSchule* m_pVorher;
    std::vector<CUnt*> m_apKurse;
};

void StudentKollisionAllePaare(benchmark::State& state)
{
    const KursBenchSchule schule;
    const std::vector<CUnt*>& kurse = schule.Kurse();
    long long paare = 0;
    long long kollisionen = 0;
    for (auto _ : state) {
        paare = 0;
        kollisionen = 0;
        for (std::size_t a = 0; a < kurse.size(); ++a) {
            for (std::size_t b = a + 1; b < kurse.size(); ++b) {
                ++paare;
                if (StudentKollision(*kurse[a], *kurse[b]) != nullptr) ++kollisionen;
            }
        }
        benchmark::DoNotOptimize(kollisionen);
    }
    state.counters["paare"] = static_cast<double>(paare);
    state.counters["kollisionen"] = static_cast<double>(kollisionen);
}
BENCHMARK(StudentKollisionAllePaare)->Unit(benchmark::kMillisecond);

}  // namespace
