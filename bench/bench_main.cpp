// The bench program's entry: the option "--horix_datei=<file>" names a data
// file for the benchmarks that work on a real school, "--horix_faeden=<n>"
// the threads of the optimiser's score matrix (none: 1; 0: the machine's
// cores), "--horix_varianten=<n>" the threads that compute plan variants
// side by side (0 or none: the machine's cores; 1: one after the other);
// every other argument goes to the benchmark library.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "benchdatei.h"

namespace {

std::string& BenchDateiName()
{
    static std::string name;
    return name;
}

int& BenchFaedenZahl()
{
    static int faeden = 1;
    return faeden;
}

int& BenchVariantenZahl()
{
    static int faeden = 0;
    return faeden;
}

}  // namespace

const std::string& BenchDatei() { return BenchDateiName(); }

int BenchFaeden() { return BenchFaedenZahl(); }

int BenchVariantenFaeden() { return BenchVariantenZahl(); }

int main(int argc, char** argv)
{
    constexpr std::string_view kOption = "--horix_datei=";
    constexpr std::string_view kFaeden = "--horix_faeden=";
    constexpr std::string_view kVarianten = "--horix_varianten=";
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i > 0 && arg.starts_with(kOption)) {
            BenchDateiName() = std::string(arg.substr(kOption.size()));
        } else if (i > 0 && arg.starts_with(kFaeden)) {
            BenchFaedenZahl() = std::atoi(std::string(arg.substr(kFaeden.size())).c_str());
        } else if (i > 0 && arg.starts_with(kVarianten)) {
            BenchVariantenZahl() = std::atoi(std::string(arg.substr(kVarianten.size())).c_str());
        } else {
            rest.push_back(argv[i]);
        }
    }
    int anzahl = static_cast<int>(rest.size());
    benchmark::Initialize(&anzahl, rest.data());
    if (benchmark::ReportUnrecognizedArguments(anzahl, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
