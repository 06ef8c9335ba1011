// Filling a grid of 1,500 rows by 40 columns cell by cell, as the views
// fill theirs, and sorting it by a heading click.
#include <benchmark/benchmark.h>

#include <string>

#include "grid/gridkern.h"

namespace {

constexpr int kZeilen = 1500;
constexpr int kSpalten = 40;

void Fuellen(CGridKern& grid)
{
    grid.SetRedraw(0);
    grid.SetCols(kSpalten);
    grid.SetRows(kZeilen + 1);
    for (int z = 1; z <= kZeilen; ++z)
        for (int s = 0; s < kSpalten; ++s)
            grid.SetTextMatrix(z, s, "T" + std::to_string((z * 7919 + s * 31) % 1000));
    grid.SetRedraw(1);
}

void BM_GridFuellen(benchmark::State& state)
{
    for (auto _ : state) {
        CGridKern grid;
        Fuellen(grid);
        benchmark::DoNotOptimize(grid.TextRef(kZeilen, kSpalten - 1));
    }
}
BENCHMARK(BM_GridFuellen)->Unit(benchmark::kMillisecond);

void BM_GridSortieren(benchmark::State& state)
{
    CGridKern grid;
    grid.SetExplorerBar(grid::kKopfSortieren);
    Fuellen(grid);
    for (auto _ : state)
        grid.KopfKlick(3);  // ascending, then descending
}
BENCHMARK(BM_GridSortieren)->Unit(benchmark::kMillisecond);

}  // namespace
