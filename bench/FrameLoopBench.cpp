#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Routine.h"

namespace {

using namespace Engine;

// A component with a cheap Update, and a host of routines that wait a frame or a short time in a loop.
class Spinner : public Behaviour {
    ENGINE_COMPONENT(Spinner)
public:
    float angle = 0.0f;

    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
    Routine EveryFewFrames() {
        for (;;) {
            co_await WaitForSeconds{0.05};
            ++ticks;
        }
    }
    int ticks = 0;

protected:
    void Update() override { angle += 1.0f; }
};

// One frame at 120 Hz with 1,000 updating components and 1,000 live routines (half waiting a frame,
// half waiting 0.05 s of game time).
void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    for (int i = 0; i < count; ++i) {
        auto* spinner = GameObject::Create("Spinner")->AddComponent<Spinner>();
        if (i % 2 == 0) {
            spinner->StartCoroutine(spinner->EveryFrame());
        } else {
            spinner->StartCoroutine(spinner->EveryFewFrames());
        }
    }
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
