// The engine's per-item costs next to hand-written loops over the same calls, in the same run:
//   - a frame of updating components with routines vs a loop that calls each Update and resumes each
//     coroutine when it is due;
//   - a routine resume (a frame of routines waiting a frame) vs a virtual call;
//   - a tween update vs a loop that advances, eases and writes each value itself.
// Compare the ratios of the pairs (the machine's speed cancels out).
#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "bench/FrameLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace {

using namespace Engine;

constexpr int kCount = 1000;
constexpr double kFrameSec = 1.0 / 120.0;

// ---- a bare coroutine scheduler: the least a frame-stepped routine needs ----------------------------

struct BareClock {
    int64_t frame = 0;
    double timeSec = 0.0;
};

struct BareTask {
    struct promise_type {
        BareClock* clock = nullptr;
        int64_t waitFrame = 0;
        double dueSec = 0.0;  // 0: next frame
        BareTask get_return_object() { return BareTask{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

struct BareNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<BareTask::promise_type> h) const noexcept {
        h.promise().waitFrame = h.promise().clock->frame;
        h.promise().dueSec = 0.0;
    }
    void await_resume() const noexcept {}
};

struct BareSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<BareTask::promise_type> h) const noexcept {
        h.promise().waitFrame = h.promise().clock->frame;
        h.promise().dueSec = h.promise().clock->timeSec + seconds;
    }
    void await_resume() const noexcept {}
};

BareTask BareEveryFrame(Bench::Spinner* spinner) {
    for (;;) {
        co_await BareNextFrame{};
        ++spinner->ticks;
    }
}

BareTask BareEveryFewFrames(Bench::Spinner* spinner) {
    for (;;) {
        co_await BareSeconds{0.05};
        ++spinner->ticks;
    }
}

// Owns the bare routines; one pass resumes those that are due, in start order.
class BareScheduler {
public:
    ~BareScheduler() {
        for (auto handle : routines_) {
            handle.destroy();
        }
    }
    void Start(BareTask task) {
        task.handle.promise().clock = &clock_;
        routines_.push_back(task.handle);
        task.handle.resume();
    }
    void Frame() {
        ++clock_.frame;
        clock_.timeSec += kFrameSec;
    }
    void Resume() {
        for (auto handle : routines_) {
            BareTask::promise_type& promise = handle.promise();
            if (promise.waitFrame < clock_.frame && clock_.timeSec + 1e-6 >= promise.dueSec) {
                handle.resume();
            }
        }
    }

private:
    BareClock clock_;
    std::vector<std::coroutine_handle<BareTask::promise_type>> routines_;
};

// ---- the frame loop per component ---------------------------------------------------------------

// The engine frame: `kCount` updating components, each hosting one routine (half every frame, half
// every 0.05 s), exactly as BM_FrameWithComponentsAndRoutines.
void BM_FloorPair_FrameLoop_Engine(benchmark::State& state) {
    Runtime runtime;
    Bench::AddFrameLoad(kCount);
    runtime.StepFrames(2);
    for (auto _ : state) {
        runtime.Step();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FloorPair_FrameLoop_Engine)->Unit(benchmark::kMicrosecond);

// The same components called by hand: every Update, then each routine that is due.
void BM_FloorPair_FrameLoop_Floor(benchmark::State& state) {
    Runtime runtime;
    std::vector<Bench::Spinner*> spinners;
    BareScheduler routines;
    for (int i = 0; i < kCount; ++i) {
        auto* spinner = GameObject::Create("Spinner")->AddComponent<Bench::Spinner>();
        spinners.push_back(spinner);
        routines.Start(i % 2 == 0 ? BareEveryFrame(spinner) : BareEveryFewFrames(spinner));
    }
    for (auto _ : state) {
        routines.Frame();
        for (Bench::Spinner* spinner : spinners) {
            spinner->Update();
        }
        routines.Resume();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FloorPair_FrameLoop_Floor)->Unit(benchmark::kMicrosecond);

// ---- a routine resume vs a virtual call -----------------------------------------------------------

// A host with no per-frame hooks of its own, so the frame's routine pass is all there is.
class RoutineOnlyHost : public Behaviour {
    ENGINE_COMPONENT(RoutineOnlyHost)
public:
    int ticks = 0;
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
};

// One frame of `kCount` routines that each wait a frame: the time per item is one resume.
void BM_FloorPair_RoutineResume_Engine(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < kCount; ++i) {
        auto* host = GameObject::Create("Host")->AddComponent<RoutineOnlyHost>();
        host->StartCoroutine(host->EveryFrame());
    }
    runtime.StepFrames(2);
    for (auto _ : state) {
        runtime.Step();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FloorPair_RoutineResume_Engine)->Unit(benchmark::kMicrosecond);

// The floor of the pair: one virtual call per item, the frame loop's own kind of call: a component's
// Update, on `kCount` components spread over the heap as the engine makes them.
void BM_FloorPair_RoutineResume_VirtualCall(benchmark::State& state) {
    Runtime runtime;
    std::vector<Bench::Spinner*> spinners;
    for (int i = 0; i < kCount; ++i) {
        spinners.push_back(GameObject::Create("Spinner")->AddComponent<Bench::Spinner>());
    }
    for (auto _ : state) {
        for (Bench::Spinner* spinner : spinners) {
            spinner->Update();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FloorPair_RoutineResume_VirtualCall)->Unit(benchmark::kMicrosecond);

// ---- a tween vs a hand-written tween --------------------------------------------------------------

// `kCount` float tweens over a getter and a setter (yoyo, InOutSine, 0.5 s), one manager update each.
void BM_FloorPair_Tween_Engine(benchmark::State& state) {
    TweenManager manager;
    std::vector<float> values(kCount, 0.0f);
    for (int i = 0; i < kCount; ++i) {
        float* value = &values[static_cast<size_t>(i)];
        manager
            .Add(std::make_shared<ValueTween<float>>([value] { return *value; }, [value](float v) { *value = v; },
                                                     1.0f, 0.5f))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    const float dt = static_cast<float>(kFrameSec);
    manager.Update(dt, dt);
    for (auto _ : state) {
        manager.Update(dt, dt);
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FloorPair_Tween_Engine)->Unit(benchmark::kMicrosecond);

// The same values animated by hand: the same setter objects, the same ease function, one loop.
void BM_FloorPair_Tween_Floor(benchmark::State& state) {
    struct HandTween {
        std::function<void(float)> setter;
        float from = 0.0f;
        float to = 1.0f;
        double elapsedSec = 0.0;
        bool backwards = false;
    };
    std::vector<float> values(kCount, 0.0f);
    std::vector<std::unique_ptr<HandTween>> tweens;
    for (int i = 0; i < kCount; ++i) {
        float* value = &values[static_cast<size_t>(i)];
        auto tween = std::make_unique<HandTween>();
        tween->setter = [value](float v) { *value = v; };
        tweens.push_back(std::move(tween));
    }
    const double durationSec = 0.5;
    const double dt = static_cast<float>(kFrameSec);
    for (auto _ : state) {
        for (const auto& tween : tweens) {
            tween->elapsedSec += dt;
            if (tween->elapsedSec >= durationSec) {
                tween->elapsedSec -= durationSec;
                tween->backwards = !tween->backwards;
            }
            double progress = tween->elapsedSec / durationSec;
            if (tween->backwards) {
                progress = 1.0 - progress;
            }
            const float position = EaseValue(Ease::InOutSine, static_cast<float>(progress));
            tween->setter(TweenLerp(tween->from, tween->to, position));
        }
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FloorPair_Tween_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
