/*
 * Connects a behaviour to its runtime: enabling goes to the lifecycle, coroutines go to the
 * scheduler, and the default step hooks report back that they were not overridden. Calls made
 * without a runtime are mostly tolerated and do nothing.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

Behaviour::~Behaviour() {
    // Normally stopped by the lifecycle already; a behaviour deleted any other way must not leave
    // routines pointing at it.
    if (routineCount_ > 0 && OwnerRuntime() != nullptr && !OwnerRuntime()->IsTearingDown()) {
        OwnerRuntime()->Routines().StopAll(*this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // The flag is already stored at this point, so a behaviour that is not attached yet keeps the
    // setting although no hook is run.
    if (!IsAlive() || OwnerRuntime() == nullptr || !IsAttached()) {
        return;
    }
    if (enabled) {
        OwnerRuntime()->Lifecycle().EnableBehaviour(*this);
    } else {
        OwnerRuntime()->Lifecycle().DisableBehaviour(*this);
    }
}

void Behaviour::FixedUpdate() {
    ObjectLifecycle::DefaultStepRan(*this, ObjectLifecycle::Step::Fixed);
}

void Behaviour::Update() {
    ObjectLifecycle::DefaultStepRan(*this, ObjectLifecycle::Step::Update);
}

void Behaviour::LateUpdate() {
    ObjectLifecycle::DefaultStepRan(*this, ObjectLifecycle::Step::Late);
}

bool Behaviour::IsActiveAndEnabled() const {
    // `enabled_` alone would not do, as it can be true on an inactive object.
    return registered_;
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    // IsAttached() must be tested before gameObject(), which dereferences the pointer. `enabled_`
    // is not tested, so a disabled behaviour on an active object can still start routines.
    if (OwnerRuntime() == nullptr || !IsAlive() || !IsAttached() || !gameObject().ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + Name() + "' is inactive!");
        return {};
    }
    return OwnerRuntime()->Routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    if (OwnerRuntime() == nullptr) {
        return;
    }
    std::shared_ptr<RoutineState> state = handle.Lock();
    // A handle to a routine hosted by another behaviour is ignored, as is one whose state is gone.
    if (state != nullptr && state->host == this) {
        OwnerRuntime()->Routines().Stop(handle);
    }
}

void Behaviour::StopAllCoroutines() {
    if (routineCount_ > 0 && OwnerRuntime() != nullptr) {
        OwnerRuntime()->Routines().StopAll(*this);
    }
}

}  // namespace Engine
