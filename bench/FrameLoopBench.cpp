#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameLoad.h"
#include "engine/core/Runtime.h"

namespace {

using namespace Engine;

// One frame at 120 Hz with 1,000 updating components and 1,000 live routines (half waiting a frame,
// half waiting 0.05 s of game time).
void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    Bench::AddFrameLoad(count);
    runtime.StepFrames(2);  // starts done, routines settled
    for (auto _ : state) {
        runtime.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_FrameWithComponentsAndRoutines)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
