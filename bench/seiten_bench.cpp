// Writing the pages of one publication run as the HTML export writes them:
// 113 and 903 pages of 12 KB in a few folders (an eighth of the demo
// school's Info site and the whole of it). BM_SeitenEinzelnErsetzt replaces
// each page on its own with its two syncs (DateiErsetzen, as the data file
// is written); BM_SeitenEinesLaufs writes them through the run's files and
// makes them durable once at the end, as a publishing run does. Real time,
// since the syncs wait for the disk and take hardly any processor time; the
// folder lies in the temporary folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "base/dateistapel.h"
#include "base/pfade.h"

namespace {

namespace fs = std::filesystem;

// The folder of a benchmark's pages, gone with the object.
class CSeitenOrdner {
public:
    CSeitenOrdner() : m_Ordner(fs::temp_directory_path() / ("horix_bench_seiten_" + std::to_string(::getpid())))
    {
        for (const char* art : {"K", "L", "R"}) fs::create_directories(m_Ordner / art);
    }
    ~CSeitenOrdner()
    {
        std::error_code ignoriert;
        fs::remove_all(m_Ordner, ignoriert);
    }
    CSeitenOrdner(const CSeitenOrdner&) = delete;
    CSeitenOrdner& operator=(const CSeitenOrdner&) = delete;
    [[nodiscard]] fs::path Seite(int i) const
    {
        const char* art = i % 3 == 0 ? "K" : (i % 3 == 1 ? "L" : "R");
        return m_Ordner / art / ("s" + std::to_string(i) + ".htm");
    }

private:
    fs::path m_Ordner;
};

void BM_SeitenEinzelnErsetzt(benchmark::State& state)
{
    const auto seiten = static_cast<int>(state.range(0));
    const CSeitenOrdner ordner;
    const std::string seite(12 * 1024, 'x');
    for (auto _ : state) {
        for (int i = 0; i < seiten; ++i) DateiErsetzen(ordner.Seite(i), seite);
    }
    state.SetItemsProcessed(state.iterations() * seiten);
}
BENCHMARK(BM_SeitenEinzelnErsetzt)->Arg(113)->Arg(903)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SeitenEinesLaufs(benchmark::State& state)
{
    const auto seiten = static_cast<int>(state.range(0));
    const CSeitenOrdner ordner;
    const std::string seite(12 * 1024, 'x');
    for (auto _ : state) {
        CDateiStapel stapel;
        for (int i = 0; i < seiten; ++i) stapel.Schreiben(ordner.Seite(i), seite);
        std::error_code fehler;
        if (!stapel.Abschliessen(fehler)) {
            state.SkipWithError(fehler.message().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * seiten);
}
BENCHMARK(BM_SeitenEinesLaufs)->Arg(113)->Arg(903)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
