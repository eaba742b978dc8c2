#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeState.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

namespace {
// Accumulated time within this margin of a whole fixed step counts as the step (1/120 s frames
// and 0.02 s steps do not add up exactly in binary).
constexpr double kFixedEpsilon = 1e-9;

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::FrameBegin:
            return "FrameBegin";
        case FramePhase::PhysicsStep:
            return "PhysicsStep";
        case FramePhase::Animators:
            return "Animators";
        case FramePhase::Tweens:
            return "Tweens";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
    }
    return "?";
}
}  // namespace

FrameLoop::FrameLoop(Runtime& runtime) : runtime_(runtime) {}

int FrameLoop::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    auto hook = std::make_unique<Hook>();
    hook->token = nextToken_++;
    hook->order = order;
    hook->fn = std::move(fn);
    const int token = hook->token;
    auto& list = hooks_[static_cast<int>(phase)];
    // After every hook of the same or a lower order: insertion order breaks ties.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int value, const std::unique_ptr<Hook>& h) { return value < h->order; });
    list.insert(at, std::move(hook));
    return token;
}

void FrameLoop::RemoveHook(int token) {
    for (auto& list : hooks_) {
        for (auto& hook : list) {
            if (hook->token == token) {
                hook->removed = true;
                // Let go of captured state now, unless hooks are running (this one may be the caller);
                // the entry itself goes at the next compaction.
                if (hookDepth_ == 0) {
                    hook->fn = nullptr;
                }
                hooksDirty_ = true;
            }
        }
    }
    CompactHooks();
}

void FrameLoop::CompactHooks() {
    if (!hooksDirty_ || hookDepth_ > 0) {
        return;
    }
    for (auto& list : hooks_) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const std::unique_ptr<Hook>& h) { return h->removed; }),
                   list.end());
    }
    hooksDirty_ = false;
}

void FrameLoop::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    if (list.empty()) {
        return;
    }
    // Snapshot: hooks added meanwhile wait for the next run of this phase.
    std::vector<Hook*> snapshot;
    snapshot.reserve(list.size());
    for (auto& hook : list) {
        snapshot.push_back(hook.get());
    }
    ++hookDepth_;
    for (Hook* hook : snapshot) {
        if (hook->removed || !hook->fn) {
            continue;
        }
        try {
            // A hook removed meanwhile keeps its function until the compaction below, so this call may
            // remove its own hook safely.
            hook->fn();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Exception in the ") + PhaseName(phase) + " hook: " + e.what());
        } catch (...) {
            Log::Exception(std::string("Exception in the ") + PhaseName(phase) + " hook: unknown exception");
        }
    }
    --hookDepth_;
    CompactHooks();
}

void FrameLoop::RunFixedStep() {
    TimeState& time = runtime_.TimeData();
    ObjectLifecycle& lifecycle = runtime_.Lifecycle();
    time.fixedTime += time.fixedDeltaTime;
    ++time.fixedStepCount;
    time.inFixedStep = true;
    lifecycle.FlushPendingStarts();
    lifecycle.RunStep(ObjectLifecycle::Step::Fixed);
    runtime_.Routines().RunFixedWaits();
    RunHooks(FramePhase::PhysicsStep);
    time.inFixedStep = false;
}

// One frame with real frame time R:
//  1. Time: unscaled delta u = min(R, maximumDeltaTime); deltaTime d = u * timeScale; time += d,
//     unscaled time += u, frame count + 1. Then the FrameBegin hooks (input, network polling).
//  2. Fixed steps while the accumulated game time >= fixedDeltaTime, at most
//     max(1, maximumDeltaTime / fixedDeltaTime) per frame (the excess is dropped); none while the
//     time scale is 0 or fixedDeltaTime <= 0. Each step: pending starts, every FixedUpdate, the
//     routines waiting for the fixed step, the PhysicsStep hooks. Time::DeltaTime() reads
//     fixedDeltaTime meanwhile.
//  3. Pending starts, then every Update.
//  4. Routines: next-frame, scaled, real-time and predicate waits, in start order.
//  5. Animators hooks, Tweens hooks, then every LateUpdate.
//  6. Deferred destroys that are due, the EndOfFrame hooks (scene loads, main-thread queue), then the
//     destroys those hooks requested.
// Every pass walks a snapshot: behaviours and routines that appear during a pass join the next one.
void FrameLoop::RunFrame(double realFrameSec) {
    TimeState& time = runtime_.TimeData();
    ObjectLifecycle& lifecycle = runtime_.Lifecycle();
    RoutineScheduler& routines = runtime_.Routines();
    inFrame_ = true;

    // 1.
    const double real = std::isfinite(realFrameSec) && realFrameSec > 0.0 ? realFrameSec : 0.0;
    const double unscaled = std::min(real, time.maximumDeltaTime);
    const double scaled = unscaled * time.timeScale;
    time.unscaledDeltaTime = unscaled;
    time.deltaTime = scaled;
    time.time += scaled;
    time.unscaledTime += unscaled;
    ++time.frameCount;
    time.realtimeSinceStartup = runtime_.RealtimeSinceStartup();
    RunHooks(FramePhase::FrameBegin);

    // 2.
    lastFixedSteps_ = 0;
    if (time.fixedDeltaTime > 0.0 && time.timeScale > 0.0) {
        time.fixedAccumulator += scaled;
        const int maxSteps = std::max(1, static_cast<int>(time.maximumDeltaTime / time.fixedDeltaTime));
        while (time.fixedAccumulator + kFixedEpsilon >= time.fixedDeltaTime && lastFixedSteps_ < maxSteps) {
            time.fixedAccumulator -= time.fixedDeltaTime;
            RunFixedStep();
            ++lastFixedSteps_;
            if (!(time.fixedDeltaTime > 0.0)) {
                break;  // a step switched the fixed steps off
            }
        }
        if (time.fixedDeltaTime > 0.0 && time.fixedAccumulator >= time.fixedDeltaTime) {
            time.fixedAccumulator = std::fmod(time.fixedAccumulator, time.fixedDeltaTime);
        }
        time.fixedAccumulator = std::max(0.0, time.fixedAccumulator);
    } else if (!(time.fixedDeltaTime > 0.0)) {
        time.fixedAccumulator = 0.0;
    }

    // 3.
    lifecycle.FlushPendingStarts();
    lifecycle.RunStep(ObjectLifecycle::Step::Update);

    // 4.
    routines.RunFrameWaits();

    // 5.
    RunHooks(FramePhase::Animators);
    RunHooks(FramePhase::Tweens);
    lifecycle.RunStep(ObjectLifecycle::Step::Late);

    // 6.
    lifecycle.ProcessDestroyQueue(time.time);
    RunHooks(FramePhase::EndOfFrame);
    lifecycle.ProcessDestroyQueue(time.time);

    inFrame_ = false;
}

}  // namespace Engine
