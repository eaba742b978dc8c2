#pragma once

#include <cstdint>

#include "engine/core/Collision.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace Engine {

// Base of every component with lifecycle hooks. The hooks are called by the runtime only:
//   Awake           once, inside AddComponent/Instantiate for an active object (else at its first activation)
//   OnEnable        at once when the behaviour becomes active-and-enabled
//   Start           once, before its first FixedUpdate or Update, after the enabling call returned
//   FixedUpdate     every fixed step;  Update every frame;  LateUpdate every frame after the late hooks
//   OnDisable       at once when it stops being active-and-enabled (also before OnDestroy)
//   OnDestroy       at the end of the frame of Destroy (children first), only if Awake ran
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit   to every active-and-enabled behaviour
//   OnTriggerEnter / OnTriggerExit / OnCollisionEnter              delivered by the physics layer
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return enabled_; }
    // Turning it off calls OnDisable at once (routines keep running); on again calls OnEnable.
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy, and Awake has run.
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    // Runs the routine's first step at once. Refused (logged, empty handle) while the object is
    // inactive. The routine stops when the object is deactivated or this behaviour is destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    // Routines currently hosted here.
    int RunningRoutineCount() const { return routineCount_; }

    // Delivery entry points for the physics layer (GameObject::Send* fans out to every behaviour).
    void DeliverTriggerEnter(Collider& other) { OnTriggerEnter(other); }
    void DeliverTriggerExit(Collider& other) { OnTriggerExit(other); }
    void DeliverCollisionEnter(const Collision& collision) { OnCollisionEnter(collision); }

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }

private:
    // The per-step hooks. Override them at any access level; the engine alone calls them. Only the
    // behaviours that override a step's hook are walked by that step: the defaults below take the
    // behaviour off their step's list the first time they run, and remember it for later activations.
    // (They are private so that no override can call them as a base: such a call would read as "not
    // overridden".)
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    friend class ObjectLifecycle;
    friend class RoutineScheduler;
    friend class Application;
    friend class FrameLoop;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool registered_ = false;    // in the runtime's active list (OnEnable ran, OnDisable not yet)
    bool startPending_ = false;  // in the pending-start queue
    uint32_t activeIndex_ = 0;   // position in the active list while registered_
    uint32_t stepIndex_[3] = {};  // position in each step's list (FixedUpdate, Update, LateUpdate)
    uint8_t listedSteps_ = 0;     // bit per step: in that step's list now
    uint8_t defaultSteps_ = 0;    // bit per step: the hook is the default one (not overridden)
    int routineCount_ = 0;
};

}  // namespace Engine
