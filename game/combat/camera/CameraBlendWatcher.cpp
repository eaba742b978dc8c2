/*
 * Turns a camera change into a single completion event by asking the brain whether it is still
 * blending. A change sets remembered_ and polling_, Poll repeats the check, and
 * CheckBrainIsBlending clears both flags when it raises the event.
 */
#include "game/combat/camera/CameraBlendWatcher.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/routines/Routine.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<CameraBlendWatcher>(), true);
}

void CameraBlendWatcher::DescribeFields(Engine::FieldTableBuilder<CameraBlendWatcher>& t) {
    t.Field("cameraBrain", &CameraBlendWatcher::cameraBrain);
}

void CameraBlendWatcher::Awake() {
    if (!cameraBrain)
        cameraBrain = gameObject().GetComponent<Engine::CameraBrain>();
    if (Engine::CameraBrain* brain = cameraBrain.Get())
        activatedToken_ = brain->cameraActivated.AddListener(this, &CameraBlendWatcher::OnCameraActivated);
}

void CameraBlendWatcher::OnDestroy() {
    if (Engine::CameraBrain* brain = cameraBrain.Get())
        brain->cameraActivated.RemoveListener(activatedToken_);
}

void CameraBlendWatcher::OnCameraActivated(Engine::VirtualCamera* to, Engine::VirtualCamera* from) {
    (void)to;
    // Without an outgoing camera there is no blend to wait for, so no completion is raised.
    if (from == nullptr)
        return;
    // A change during a running blend only replaces fromCamera: A to B, then B to C midway, ends
    // in one event with (C, B).
    const bool wasRemembered = remembered_;
    fromCamera = from;
    remembered_ = true;
    if (!wasRemembered) {
        polling_ = true;
        // A change without a blend is reported right here, and then no coroutine is started.
        CheckBrainIsBlending();
        if (polling_ && IsActiveAndEnabled())
            poll_ = StartCoroutine(Poll());
    }
}

Engine::Routine CameraBlendWatcher::Poll() {
    while (polling_) {
        co_await Engine::WaitForSeconds{CHECK_BRAIN_IS_BLENDING_REPEAT_RATE};
        CheckBrainIsBlending();
    }
}

void CameraBlendWatcher::CheckBrainIsBlending() {
    Engine::CameraBrain* brain = cameraBrain.Get();
    if (brain != nullptr && brain->IsBlending())
        return;
    // The state is cleared before the event, so a listener that changes the camera is seen as a
    // new change.
    polling_ = false;
    Engine::VirtualCamera* from = fromCamera.Get();
    fromCamera.Reset();
    remembered_ = false;
    onCameraBlendCompleteEvent.Invoke(brain != nullptr ? brain->ActiveVirtualCamera() : nullptr, from);
}
