#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/FrameLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace {

using namespace Engine;

// Starts `count` tweens: half scale pulses on transforms (endless yoyo, as the screens' pulsing buttons),
// half float tweens over a getter and a setter (as counters and fills).
void StartTweens(int count, std::vector<float>& values) {
    values.assign(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            Transform& transform = GameObject::Create("Pulse")->transform();
            Tweens::ScaleTo(transform, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        } else {
            float* value = &values[static_cast<size_t>(i)];
            Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.75f)
                .SetLoops(-1, LoopType::Restart)
                .SetEase(Ease::OutBack)
                .SetUpdate(true);
        }
    }
}

// One frame at 120 Hz with `count` running tweens and nothing else.
void BM_FrameWithRunningTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    std::vector<float> values;
    StartTweens(count, values);
    runtime.StepFrames(2);  // every tween started
    for (auto _ : state) {
        runtime.Step();
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_FrameWithRunningTweens)
    ->Arg(0)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The frame-loop load (1,000 updating components, 1,000 live routines) with 1,000 running tweens added.
void BM_FrameLoopWithTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    Bench::AddFrameLoad(1000);
    std::vector<float> values;
    StartTweens(count, values);
    runtime.StepFrames(2);
    for (auto _ : state) {
        runtime.Step();
    }
    benchmark::DoNotOptimize(values.data());
}

BENCHMARK(BM_FrameLoopWithTweens)
    ->Arg(0)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The tween manager's own share: one update of `count` float tweens, without the rest of the frame.
void BM_TweenManagerUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager manager;
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        float* value = &values[static_cast<size_t>(i)];
        manager
            .Add(std::make_shared<ValueTween<float>>([value] { return *value; },
                                                     [value](float v) { *value = v; }, 1.0f, 0.5f))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    const float dt = 1.0f / 120.0f;
    manager.Update(dt, dt);
    for (auto _ : state) {
        manager.Update(dt, dt);
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_TweenManagerUpdate)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
