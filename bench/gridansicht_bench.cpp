// Filling a grid widget that merges cells, as the total diagnosis fills its
// rows: ten columns, two heading rows merged, the first column merged,
// every cell set one by one in a fill batch. At 900 rows (more than the
// classes of a big school of 728) and eight times as many, so that the
// growth shows as the ratio of the two. The widget is
// shown on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

#include "benchapp.h"
#include "grid/gridfuellung.h"
#include "grid/ui/vsflexgridex.h"

namespace {

constexpr int kVerbundSpalten = 10;

void BM_GridMitVerbundFuellen(benchmark::State& state)
{
    BenchApp();
    const auto zeilen = static_cast<int>(state.range(0));
    CVSFlexGridEx grid;
    grid.SetCols(kVerbundSpalten);
    grid.SetFixedRows(2);
    grid.SetMergeCells(1);
    grid.SetMergeRow(0, true);
    grid.SetMergeCol(0, true);
    grid.resize(800, 600);
    grid.show();
    for (auto _ : state) {
        grid.SetRows(2);
        {
            const CGridFuellung fuellung(grid);
            grid.SetRows(zeilen + 2);
            for (int z = 2; z < zeilen + 2; ++z)
                for (int s = 0; s < kVerbundSpalten; ++s)
                    grid.SetTextMatrix(z, s, s == 0 ? "K" + std::to_string(z / 8) : std::to_string((z * 7919 + s * 31) % 1000));
            grid.AutoSize(0, kVerbundSpalten - 1);
        }
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * zeilen);
}
BENCHMARK(BM_GridMitVerbundFuellen)->Arg(900)->Arg(7200)->Unit(benchmark::kMillisecond);

}  // namespace
