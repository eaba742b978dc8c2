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
    Routine::promise_type& root = state->root.promise();
    root.state = state.get();
    root.root = &root;
    root.leaf = state->root;
    state->order = nextOrder_++;
    state->index = static_cast<uint32_t>(routines_.size());
    routines_.push_back(state);
    roots_.push_back(&root);
    ++host.routineCount_;
    ++runningCount_;
    RoutineHandle handle{std::weak_ptr<RoutineState>(state)};
    // The first step runs inside the call.
    Resume(state->index, root, runtime_.TimeData().frameCount);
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
        roots_.clear();
        needsCompact_ = false;
    }
}

void RoutineScheduler::SetWait(Routine::promise_type& root, std::coroutine_handle<> leaf, RoutineWait wait,
                               double seconds) {
    root.leaf = leaf;
    root.wait = wait;
    // A routine sets a wait only inside its own step, which began without one and noted the frame and the
    // fixed step the wait begins in (see Resume).
    if (wait == RoutineWait::FixedUpdate) {
        ++fixedWaiting_;
    }
    if (wait == RoutineWait::Seconds) {
        root.dueSec = runtime_.TimeData().time + std::max(0.0, seconds);
    } else if (wait == RoutineWait::Realtime) {
        root.dueSec = runtime_.RealtimeSinceStartup() + std::max(0.0, seconds);
    }
}

void RoutineScheduler::SetPredicate(RoutineState& state, std::coroutine_handle<> leaf,
                                    std::function<bool()> predicate) {
    Routine::promise_type& root = state.root.promise();
    root.leaf = leaf;
    root.wait = RoutineWait::Until;
    state.predicate = std::move(predicate);
}

inline bool RoutineScheduler::HostAlive(const RoutineState& state) const {
    // The host handle's check, read straight from this runtime's table (an object leaves its slot as it
    // stops being alive).
    return objects_.Lookup(state.hostSlot, state.hostId) != nullptr;
}

// Inlined into the passes: it runs for every due routine of every frame, and reads the routine's state only
// when the step needs more than a wait (a predicate to drop, a failure, an end).
//
// The host is not looked up: whatever ends a host stops its routines first (the lifecycle's destroy and
// deactivation paths), so a routine still listed has a live host. Builds with checks confirm it.
[[gnu::always_inline]] inline void RoutineScheduler::Resume(size_t index, Routine::promise_type& root,
                                                             int64_t frame) {
    if (root.running || !root.leaf) {
        return;
    }
#ifndef NDEBUG
    if (!HostAlive(*routines_[index])) {
        Kill(*routines_[index]);  // the host died without stopping us: never touch it again
        return;
    }
#endif
    if (root.wait == RoutineWait::Until) {
        routines_[index]->predicate = nullptr;
    } else if (root.wait == RoutineWait::FixedUpdate) {
        --fixedWaiting_;
    }
    root.wait = RoutineWait::None;
    // Whatever wait the step ends on begins now.
    root.waitFrame = frame;
    root.waitFixedSlot = fixedSlot_;
    root.running = true;
    // The lists hold still while the step runs (a pass it may run inside compacts nothing), so `index`
    // still names this routine afterwards.
    ++iterationDepth_;
    root.leaf.resume();
    --iterationDepth_;
    root.running = false;
    if (root.stepEnded || Routine::HandleType::from_promise(root).done()) [[unlikely]] {
        AfterStep(*routines_[index]);
    }
}

void RoutineScheduler::AfterStep(RoutineState& state) {
    if (state.root) {
        state.root.promise().stepEnded = false;
    }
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
    roots_[state.index] = nullptr;
    if (state.root) {
        Routine::promise_type& root = state.root.promise();
        if (root.wait == RoutineWait::FixedUpdate) {
            --fixedWaiting_;
        }
        root.wait = RoutineWait::None;
        // Stopped from inside its own step: the step's end sees it.
        root.stepEnded = root.running;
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
    if (!state.root || !state.root.promise().running) {
        DestroyFrame(state);
    }
}

void RoutineScheduler::DestroyFrame(RoutineState& state) {
    state.host = nullptr;
    state.predicate = nullptr;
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
    size_t kept = 0;
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (!routines_[i]->finished) {
            routines_[i]->index = static_cast<uint32_t>(kept);
            roots_[kept] = roots_[i];
            routines_[kept++] = std::move(routines_[i]);
        }
    }
    routines_.resize(kept);
    roots_.resize(kept);
    needsCompact_ = false;
}

void RoutineScheduler::RunFrameWaits() {
    const TimeState& time = runtime_.TimeData();
    const int64_t frame = time.frameCount;
    const double gameTime = time.time;
    ++iterationDepth_;
    // Routines started during this pass sit past `count`; none of them could be due anyway.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        Routine::promise_type* root = roots_[i];
        if (root == nullptr || root->running || frame <= root->waitFrame) {
            continue;
        }
        bool ready = false;
        switch (root->wait) {
            case RoutineWait::NextFrame:
                ready = true;
                break;
            case RoutineWait::Seconds:
                ready = gameTime + kDueEpsilonSec >= root->dueSec;
                break;
            case RoutineWait::Realtime:
                ready = runtime_.RealtimeSinceStartup() + kDueEpsilonSec >= root->dueSec;
                break;
            case RoutineWait::Until: {
                RoutineState& state = *routines_[i];
                try {
                    ready = !state.predicate || state.predicate();
                } catch (...) {
                    ReportFailure(state, std::current_exception());
                    Kill(state);
                    continue;
                }
                // The predicate may have stopped or ended the routine.
                if (roots_[i] == nullptr) {
                    continue;
                }
                break;
            }
            case RoutineWait::FixedUpdate:
            case RoutineWait::None:
                break;
        }
        if (ready) {
            // The lists keep the state and the frame alive across the step: nothing leaves them while a pass
            // runs.
            Resume(i, *root, frame);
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
    const int64_t frame = runtime_.TimeData().frameCount;
    ++iterationDepth_;
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        Routine::promise_type* root = roots_[i];
        if (root != nullptr && !root->running && root->wait == RoutineWait::FixedUpdate &&
            root->waitFixedSlot < fixedSlot_) {
            // The lists keep the state and the frame alive across the step: nothing leaves them while a pass
            // runs.
            Resume(i, *root, frame);
        }
    }
    --iterationDepth_;
    Compact();
}

// The waits' suspension points live here, next to SetWait, which they use on every suspension.
void WaitForSeconds::await_suspend(Routine::HandleType routine) const noexcept {
    Routine::promise_type& promise = routine.promise();
    promise.state->scheduler->SetWait(*promise.root, routine, RoutineWait::Seconds, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::HandleType routine) const noexcept {
    Routine::promise_type& promise = routine.promise();
    promise.state->scheduler->SetWait(*promise.root, routine, RoutineWait::Realtime, seconds);
}

void WaitForFixedUpdate::await_suspend(Routine::HandleType routine) const noexcept {
    Routine::promise_type& promise = routine.promise();
    promise.state->scheduler->SetWait(*promise.root, routine, RoutineWait::FixedUpdate, 0.0);
}

}  // namespace Engine
