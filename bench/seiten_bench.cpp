// Writing the pages of one publication run as the HTML export writes them:
// 113 and 903 pages of 12 KB in a few folders (an eighth of the demo
// school's Info site and the whole of it) through the run's files, made
// durable once at the end. Real time, since the syncs wait for the disk and take hardly
// any processor time; the folder lies in the temporary folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "base/dateistapel.h"

namespace {

namespace fs = std::filesystem;

void BM_SeitenEinesLaufs(benchmark::State& state)
{
    const auto seiten = static_cast<int>(state.range(0));
    const fs::path ordner = fs::temp_directory_path() / ("horix_bench_seiten_" + std::to_string(::getpid()));
    for (const char* art : {"K", "L", "R"}) fs::create_directories(ordner / art);
    const std::string seite(12 * 1024, 'x');
    for (auto _ : state) {
        CDateiStapel stapel;
        for (int i = 0; i < seiten; ++i) {
            const char* art = i % 3 == 0 ? "K" : (i % 3 == 1 ? "L" : "R");
            stapel.Schreiben(ordner / art / ("s" + std::to_string(i) + ".htm"), seite);
        }
        std::error_code fehler;
        if (!stapel.Abschliessen(fehler)) {
            state.SkipWithError(fehler.message().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * seiten);
    std::error_code ignoriert;
    fs::remove_all(ordner, ignoriert);
}
BENCHMARK(BM_SeitenEinesLaufs)->Arg(113)->Arg(903)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
