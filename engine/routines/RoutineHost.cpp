/*
 * Finds or makes one host object per runtime, and sends Start and Stop through it.
 */
#include "engine/routines/RoutineHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// Per-runtime record of the host object.
struct RoutineHostSlot {
    Handle<RoutineHost> host;
};
}  // namespace

RoutineHost& RoutineHost::Instance() {
    RoutineHostSlot& slot = Runtime::Current().GetService<RoutineHostSlot>();
    // A host already marked for destruction is replaced, so new routines do not start on a dying
    // object.
    if (RoutineHost* host = slot.host.Get(); host != nullptr && !host->IsDestroyRequested()) {
        return *host;
    }
    GameObject* object = GameObject::Create(kObjectName);
    DontDestroyOnLoad(object);
    RoutineHost* host = object->AddComponent<RoutineHost>();
    slot.host = host;
    return *host;
}

RoutineHandle RoutineHost::Start(Routine routine) {
    return Instance().StartCoroutine(std::move(routine));
}

void RoutineHost::Stop(const RoutineHandle& handle) {
    // Goes through Instance too, so stopping can create the host.
    Instance().StopCoroutine(handle);
}

}  // namespace Engine
