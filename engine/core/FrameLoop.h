#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Runtime;

// Extension points of one frame (see FrameLoop::RunFrame for the whole order).
enum class FramePhase {
    FrameBegin,   // first thing in the frame: input, network polling
    PhysicsStep,  // at the end of every fixed step: the physics world
    Animators,    // after the routines: animation state machines
    Tweens,       // after the animators: tweens
    EndOfFrame,   // after the deferred destroys: scene loads, the main-thread queue
};

// Runs frames: time, fixed steps, starts, updates, routines, late hooks, deferred destruction.
// Subsystems add hooks to the phases; hooks of one phase run by `order`, then by insertion.
class FrameLoop {
public:
    explicit FrameLoop(Runtime& runtime);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Returns a token for RemoveHook (never 0). Hooks added while their phase runs wait for the
    // next run of that phase.
    int AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
    // Safe from inside a hook (a removed hook that has not run yet in this pass does not run).
    void RemoveHook(int token);

    // One frame with real frame time `realFrameSec` (the clock has already moved).
    void RunFrame(double realFrameSec);
    bool InFrame() const { return inFrame_; }
    // Fixed steps the last frame ran.
    int LastFixedSteps() const { return lastFixedSteps_; }

private:
    static constexpr int kPhaseCount = 5;
    struct Hook {
        int token = 0;
        int order = 0;
        std::function<void()> fn;
        bool removed = false;
    };
    void RunHooks(FramePhase phase);
    void RunFixedStep();
    void CompactHooks();

    Runtime& runtime_;
    std::vector<std::unique_ptr<Hook>> hooks_[kPhaseCount];  // each sorted by (order, token)
    int nextToken_ = 1;
    int hookDepth_ = 0;
    bool hooksDirty_ = false;
    bool inFrame_ = false;
    int lastFixedSteps_ = 0;
};

}  // namespace Engine
