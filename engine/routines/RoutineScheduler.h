#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace Engine {

class Runtime;
class Behaviour;
class ObjectTable;
class RoutineScheduler;

// One started routine: its root frame (whose promise keeps the chain's wait, see Routine.h) and what the
// handles, the stops and the failure reports need.
struct RoutineState {
    Routine::HandleType root;
    uint64_t hostId = 0;                  // the host's object-table id and slot
    uint32_t hostSlot = 0;
    uint32_t index = 0;                   // position in the scheduler's lists
    bool finished = false;                // done, failed or stopped: never resumed again
    std::exception_ptr failure;
    RoutineScheduler* scheduler = nullptr;

    Behaviour* host = nullptr;            // cleared when the routine ends
    Handle<Behaviour> hostHandle;
    std::function<bool()> predicate;      // set only while the wait is Until
    uint64_t order = 0;                   // start order
};

// Keeps every started routine in start order and resumes them when their waits are over.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Runtime& runtime);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine, runs its first step at once, returns its handle.
    RoutineHandle Start(Behaviour& host, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Behaviour& host);

    // Frame loop entry points.
    void RunFrameWaits();  // next-frame, scaled, real-time and predicate waits
    void RunFixedWaits();  // waits for the fixed step

    // Called by the awaitables (NextFrame needs no call: the step noted its frame already).
    void SetWait(Routine::promise_type& root, std::coroutine_handle<> leaf, RoutineWait wait, double seconds);
    void SetPredicate(RoutineState& state, std::coroutine_handle<> leaf, std::function<bool()> predicate);

    size_t RunningCount() const { return runningCount_; }
    // Ends every routine (runtime teardown).
    void StopEverything();

private:
    // Runs one step of the routine at `index`; `frame` is the frame count now. Defined (and only used) in
    // the .cpp.
    inline void Resume(size_t index, Routine::promise_type& root, int64_t frame);
    // What follows a step that failed, ended or stopped its routine.
    void AfterStep(RoutineState& state);
    bool HostAlive(const RoutineState& state) const;
    void MarkFinished(RoutineState& state);
    void Finish(RoutineState& state);
    void Kill(RoutineState& state);
    void DestroyFrame(RoutineState& state);
    void Compact();
    void ReportFailure(RoutineState& state, const std::exception_ptr& failure);

    Runtime& runtime_;
    const ObjectTable& objects_;  // the runtime's, made before this scheduler
    std::vector<std::shared_ptr<RoutineState>> routines_;  // start order; finished ones until Compact
    // Beside each routine, its root promise, null once its frame is gone: what the passes walk.
    std::vector<Routine::promise_type*> roots_;
    uint64_t nextOrder_ = 1;
    int64_t fixedSlot_ = 0;
    size_t runningCount_ = 0;
    size_t fixedWaiting_ = 0;  // unfinished routines waiting for the fixed step
    int iterationDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace Engine
