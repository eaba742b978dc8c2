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

enum class RoutineWait { None, NextFrame, Seconds, Realtime, FixedUpdate, Until };

// One started routine (its root frame and the wait of its innermost awaited routine).
struct RoutineState {
    // What every frame's pass reads first, together.
    std::coroutine_handle<> leaf;         // the frame to resume
    Routine::HandleType root;
    int64_t waitFrame = 0;                // frame count when the wait began
    double dueSec = 0.0;                  // game time (Seconds) or real time (Realtime)
    uint64_t hostId = 0;                  // the host's object-table id and slot, checked before each step
    uint32_t hostSlot = 0;
    RoutineWait wait = RoutineWait::None;
    bool running = false;                 // a step is executing
    bool finished = false;                // done, failed or stopped: never resumed again
    std::exception_ptr failure;
    RoutineScheduler* scheduler = nullptr;

    Behaviour* host = nullptr;            // cleared when the routine ends
    Handle<Behaviour> hostHandle;
    int64_t waitFixedSlot = 0;            // fixed-routine pass count when the wait began
    std::function<bool()> predicate;      // set only while wait == Until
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

    // Called by the awaitables.
    void SetWait(RoutineState& state, std::coroutine_handle<> leaf, RoutineWait wait, double seconds);
    void SetPredicate(RoutineState& state, std::coroutine_handle<> leaf, std::function<bool()> predicate);

    size_t RunningCount() const { return runningCount_; }
    // Ends every routine (runtime teardown).
    void StopEverything();

private:
    inline void Resume(RoutineState& state);  // defined (and only used) in RoutineScheduler.cpp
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
    uint64_t nextOrder_ = 1;
    int64_t fixedSlot_ = 0;
    size_t runningCount_ = 0;
    size_t fixedWaiting_ = 0;  // unfinished routines waiting for the fixed step
    int iterationDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace Engine
