#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeState.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
// Waits end when the clock is within this margin of the due time (frame steps and float
// durations do not add up exactly in binary: 12 frames of 1/120 s must satisfy a 0.1f wait).
constexpr double kDueEpsilonSec = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler(Runtime& runtime) : runtime_(runtime), objects_(runtime.Objects()) {}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->scheduler = this;
    state->host = &host;
    state->hostHandle = Handle<Behaviour>(&host);
    state->hostSlot = host.SlotIndex();
    state->hostId = host.InstanceId();
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->leaf = state->root;
    state->order = nextOrder_++;
    routines_.push_back(state);
    ++host.routineCount_;
    ++runningCount_;
    RoutineHandle handle{std::weak_ptr<RoutineState>(state)};
    // The first step runs inside the call.
    Resume(*state);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (std::shared_ptr<RoutineState> state = handle.Lock(); state != nullptr && state->scheduler == this) {
        Kill(*state);
    }
}

void RoutineScheduler::StopAll(Behaviour& host) {
    // By index: frame destructors may start routines (appending) while we walk.
    for (size_t i = 0; i < routines_.size() && host.routineCount_ > 0; ++i) {
        std::shared_ptr<RoutineState> state = routines_[i];
        if (state->host == &host && !state->finished) {
            Kill(*state);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (size_t i = 0; i < routines_.size(); ++i) {
        std::shared_ptr<RoutineState> state = routines_[i];
        Kill(*state);
    }
    if (iterationDepth_ == 0) {
        routines_.clear();
        needsCompact_ = false;
    }
}

void RoutineScheduler::SetWait(RoutineState& state, std::coroutine_handle<> leaf, RoutineWait wait, double seconds) {
    const TimeState& time = runtime_.TimeData();
    state.leaf = leaf;
    state.wait = wait;
    state.waitFrame = time.frameCount;
    state.waitFixedSlot = fixedSlot_;
    // A routine sets a wait only inside its own step, which began without one (see Resume).
    if (wait == RoutineWait::FixedUpdate) {
        ++fixedWaiting_;
    }
    if (wait == RoutineWait::Seconds) {
        state.dueSec = time.time + std::max(0.0, seconds);
    } else if (wait == RoutineWait::Realtime) {
        state.dueSec = runtime_.RealtimeSinceStartup() + std::max(0.0, seconds);
    }
}

void RoutineScheduler::SetPredicate(RoutineState& state, std::coroutine_handle<> leaf,
                                    std::function<bool()> predicate) {
    state.leaf = leaf;
    state.wait = RoutineWait::Until;
    state.waitFrame = runtime_.TimeData().frameCount;
    state.predicate = std::move(predicate);
}

inline bool RoutineScheduler::HostAlive(const RoutineState& state) const {
    // The host handle's check, read straight from this runtime's table (an object leaves its slot as it
    // stops being alive).
    return objects_.Lookup(state.hostSlot, state.hostId) != nullptr;
}

// Inlined into the passes: it runs for every due routine of every frame.
[[gnu::always_inline]] inline void RoutineScheduler::Resume(RoutineState& state) {
    if (state.finished || state.running || !state.leaf) {
        return;
    }
    if (!HostAlive(state)) {
        Kill(state);  // the host died without stopping us: never touch it again
        return;
    }
    if (state.wait == RoutineWait::Until) {
        state.predicate = nullptr;
    } else if (state.wait == RoutineWait::FixedUpdate) {
        --fixedWaiting_;
    }
    state.wait = RoutineWait::None;
    state.running = true;
    state.leaf.resume();
    state.running = false;
    if (state.failure != nullptr || state.finished || !state.root || state.root.done()) [[unlikely]] {
        AfterStep(state);
    }
}

void RoutineScheduler::AfterStep(RoutineState& state) {
    if (state.failure != nullptr) {
        const std::exception_ptr failure = state.failure;
        ReportFailure(state, failure);
        Finish(state);
    } else if (state.finished || (state.root && state.root.done())) {
        // Stopped during its own step, or ran to the end.
        Finish(state);
    }
}

void RoutineScheduler::MarkFinished(RoutineState& state) {
    state.finished = true;
    if (state.wait == RoutineWait::FixedUpdate) {
        --fixedWaiting_;
        state.wait = RoutineWait::None;
    }
    if (state.host != nullptr) {
        --state.host->routineCount_;
    }
    --runningCount_;
    needsCompact_ = true;
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (!state.finished) {
        MarkFinished(state);
    }
    DestroyFrame(state);
}

void RoutineScheduler::Kill(RoutineState& state) {
    if (state.finished) {
        return;
    }
    MarkFinished(state);
    // A routine stopped from inside its own step is destroyed when the step returns.
    if (!state.running) {
        DestroyFrame(state);
    }
}

void RoutineScheduler::DestroyFrame(RoutineState& state) {
    state.host = nullptr;
    state.predicate = nullptr;
    state.leaf = {};
    if (state.root) {
        // Destroying the root destroys the routines it awaits (their frames live in its frame).
        Routine::HandleType root = std::exchange(state.root, {});
        root.destroy();
    }
}

void RoutineScheduler::ReportFailure(RoutineState& state, const std::exception_ptr& failure) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const Behaviour* host = state.hostHandle.Get();
    const std::string hostName = host != nullptr ? host->Name() : std::string("(destroyed)");
    Log::Exception("Exception in a routine on '" + hostName + "': " + what);
}

void RoutineScheduler::Compact() {
    if (!needsCompact_ || iterationDepth_ > 0) {
        return;
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::shared_ptr<RoutineState>& s) { return s->finished; }),
                    routines_.end());
    needsCompact_ = false;
}

void RoutineScheduler::RunFrameWaits() {
    const TimeState& time = runtime_.TimeData();
    const int64_t frame = time.frameCount;
    const double gameTime = time.time;
    ++iterationDepth_;
    // Routines started during this pass sit past `count`; none of them could be due anyway.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.finished || state.running || frame <= state.waitFrame) {
            continue;
        }
        bool ready = false;
        switch (state.wait) {
            case RoutineWait::NextFrame:
                ready = true;
                break;
            case RoutineWait::Seconds:
                ready = gameTime + kDueEpsilonSec >= state.dueSec;
                break;
            case RoutineWait::Realtime:
                ready = runtime_.RealtimeSinceStartup() + kDueEpsilonSec >= state.dueSec;
                break;
            case RoutineWait::Until:
                try {
                    ready = !state.predicate || state.predicate();
                } catch (...) {
                    ReportFailure(state, std::current_exception());
                    Kill(state);
                    continue;
                }
                break;
            case RoutineWait::FixedUpdate:
            case RoutineWait::None:
                break;
        }
        if (ready) {
            // The list keeps the state alive across the step: nothing leaves it while a pass runs.
            Resume(state);
        }
    }
    --iterationDepth_;
    Compact();
}

void RoutineScheduler::RunFixedWaits() {
    ++fixedSlot_;
    if (fixedWaiting_ == 0) {
        return;
    }
    ++iterationDepth_;
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (!state.finished && !state.running && state.wait == RoutineWait::FixedUpdate &&
            state.waitFixedSlot < fixedSlot_) {
            // The list keeps the state alive across the step: nothing leaves it while a pass runs.
            Resume(state);
        }
    }
    --iterationDepth_;
    Compact();
}

// The waits' suspension points live here, next to SetWait, which they use on every suspension.
void WaitForSeconds::await_suspend(Routine::HandleType routine) const noexcept {
    RoutineState& state = *routine.promise().state;
    state.scheduler->SetWait(state, routine, RoutineWait::Seconds, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::HandleType routine) const noexcept {
    RoutineState& state = *routine.promise().state;
    state.scheduler->SetWait(state, routine, RoutineWait::Realtime, seconds);
}

void NextFrame::await_suspend(Routine::HandleType routine) const noexcept {
    RoutineState& state = *routine.promise().state;
    state.scheduler->SetWait(state, routine, RoutineWait::NextFrame, 0.0);
}

void WaitForFixedUpdate::await_suspend(Routine::HandleType routine) const noexcept {
    RoutineState& state = *routine.promise().state;
    state.scheduler->SetWait(state, routine, RoutineWait::FixedUpdate, 0.0);
}

}  // namespace Engine
