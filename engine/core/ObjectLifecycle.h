#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class Runtime;
class Behaviour;
class Component;
class GameObject;

// The lifecycle rules of objects and behaviours: the list of active behaviours the frame phases
// walk, the pending-start queue, activation and deactivation cascades, and deferred destruction.
class ObjectLifecycle {
public:
    explicit ObjectLifecycle(Runtime& runtime);
    ObjectLifecycle(const ObjectLifecycle&) = delete;
    ObjectLifecycle& operator=(const ObjectLifecycle&) = delete;

    // --- behaviour registration -------------------------------------------------------------
    // Runs Awake (first time) and OnEnable for a component that just became part of an active
    // hierarchy or was enabled.
    void ActivateComponent(Component& component);
    // OnDisable for a behaviour leaving the active list (no-op when not registered).
    void DisableBehaviour(Behaviour& behaviour);
    void EnableBehaviour(Behaviour& behaviour);

    // --- activation cascades ------------------------------------------------------------------
    void OnActivated(GameObject& object);    // object became active in the hierarchy
    void OnDeactivated(GameObject& object);  // object left the active hierarchy

    // --- frame phases (called by the frame loop) ----------------------------------------------
    // Calls Start on every behaviour queued before this call (in queue order) that is still active.
    void FlushPendingStarts();
    enum class Step { Fixed, Update, Late };
    // Calls the step on every behaviour that was active when the call began (activation order) and
    // overrides that step's hook.
    void RunStep(Step step);
    // Called by the default (not overridden) step hooks: the behaviour leaves that step's list for good.
    static void DefaultStepRan(Behaviour& behaviour, Step step);
    // Destroys everything whose destruction is due at `gameTime`, including requests made by the
    // hooks that run meanwhile.
    void ProcessDestroyQueue(double gameTime);

    // --- destruction --------------------------------------------------------------------------
    void RequestDestroy(Object& object, double dueGameTime);
    void DestroyNow(Object& object);
    // Destroys every object of every scene (runtime teardown).
    void DestroyEverything();

    // Active behaviours in activation order (entries may be null while a phase runs).
    const std::vector<Behaviour*>& ActiveBehaviours() const { return active_; }
    size_t ActiveCount() const { return activeCount_; }
    // Active behaviours a step walks: those not yet known to keep the default hook of that step.
    size_t StepListedCount(Step step) const;
    // Snapshot of the active behaviours (no nulls), for notifications.
    std::vector<Handle<Behaviour>> SnapshotActive() const;

    // Logs the exception in flight (call from a catch block) naming the hook and the object; the
    // frame goes on.
    static void ReportHookException(const Behaviour& behaviour, std::string_view hook);

private:
    static constexpr int kStepCount = 3;
    static constexpr uint8_t StepBit(Step step) { return static_cast<uint8_t>(1u << static_cast<int>(step)); }
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void Unlist(Behaviour& behaviour, Step step);
    void Compact();
    void DestroyGameObjectNow(GameObject& object);
    void DestroyChildrenNow(GameObject& object);
    void DestroyComponentNow(Component& component, bool objectDying);
    void CollectActivation(GameObject& object, std::vector<Handle<GameObject>>& out);
    void CollectDeactivation(GameObject& object, std::vector<Handle<GameObject>>& out);

    struct DestroyRequest {
        Handle<Object> target;
        double dueGameTime = 0.0;
    };

    Runtime& runtime_;
    std::vector<Behaviour*> active_;     // null entries mark removals until Compact
    std::vector<Behaviour*> steps_[kStepCount];  // per step, the active behaviours it calls (same order)
    size_t activeCount_ = 0;
    int iterationDepth_ = 0;
    bool needsCompact_ = false;
    std::vector<Handle<Behaviour>> pendingStart_;
    std::vector<DestroyRequest> destroyQueue_;
};

}  // namespace Engine
