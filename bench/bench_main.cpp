// The bench program's entry: the option "--horix_datei=<file>" names a data
// file for the benchmarks that work on a real school; every other argument
// goes to the benchmark library.

#include <benchmark/benchmark.h>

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

}  // namespace

const std::string& BenchDatei() { return BenchDateiName(); }

int main(int argc, char** argv)
{
    constexpr std::string_view kOption = "--horix_datei=";
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i > 0 && arg.starts_with(kOption)) {
            BenchDateiName() = std::string(arg.substr(kOption.size()));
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
