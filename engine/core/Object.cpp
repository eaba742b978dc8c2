/*
 * Ties an object's lifetime to a table slot: construction takes one in the current runtime,
 * destruction gives it back, and handle lookups resolve against the current runtime. The two
 * destroy calls ignore null or dead targets and pass the rest to the owning runtime's lifecycle,
 * queued or at once.
 */
#include "engine/core/Object.h"

#include "engine/core/Handle.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeState.h"

namespace Engine {

Object::Object(std::string name) : name_(std::move(name)) {
    runtime_ = &Runtime::Current();
    runtime_->Objects().Add(*this);
}

Object::~Object() {
    destroyed_ = true;
    if (runtime_ != nullptr) {
        runtime_->Objects().Remove(*this);
    }
}

namespace Detail {
Object* LookupObject(uint32_t slotIndex, uint64_t instanceId) {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime == nullptr ? nullptr : runtime->Objects().Lookup(slotIndex, instanceId);
}
}  // namespace Detail

void Destroy(Object* object, float delaySec) {
    if (object == nullptr || !object->IsAlive() || object->OwnerRuntime() == nullptr) {
        return;
    }
    Runtime& runtime = *object->OwnerRuntime();
    // Zero, negative and NaN delays count as 0: at game time 10, a delay of 2.5 is due at 12.5 and
    // -1 at 10.
    const double delay = delaySec > 0.0f ? static_cast<double>(delaySec) : 0.0;
    runtime.Lifecycle().RequestDestroy(*object, runtime.TimeData().time + delay);
}

void DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive() || object->OwnerRuntime() == nullptr) {
        return;
    }
    object->OwnerRuntime()->Lifecycle().DestroyNow(*object);
}

}  // namespace Engine
