// Date decomposition: every view, list and file writer turns day numbers
// into calendar parts, so this is the hot path of the date code.

#include <benchmark/benchmark.h>

#include "base/datum.h"
#include "base/kalender.h"
#include "base/taginfo.h"

namespace {

constexpr int kErsterTag = 36526;  // 1 January 2000
constexpr int kTage = 3653;        // ten years

void BM_ZerlegeTag(benchmark::State& state)
{
    for (auto _ : state) {
        for (int n = kErsterTag; n < kErsterTag + kTage; ++n) benchmark::DoNotOptimize(ZerlegeTag(n));
    }
    state.SetItemsProcessed(state.iterations() * kTage);
}
BENCHMARK(BM_ZerlegeTag);

void BM_TagToYmd(benchmark::State& state)
{
    for (auto _ : state) {
        for (int n = kErsterTag; n < kErsterTag + kTage; ++n) benchmark::DoNotOptimize(TagToYmd(n));
    }
    state.SetItemsProcessed(state.iterations() * kTage);
}
BENCHMARK(BM_TagToYmd);

void BM_TagInfoSetTag(benchmark::State& state)
{
    CTagInfo info;
    for (auto _ : state) {
        for (int n = kErsterTag; n < kErsterTag + kTage; ++n) {
            info.SetTag(n);
            benchmark::DoNotOptimize(info.m_nKW);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTage);
}
BENCHMARK(BM_TagInfoSetTag);

}  // namespace
