/*
 * Takes two-camera notifications, ordered (to, from), from the camera brain and the blend watcher
 * and passes each half on through its own one-camera event. Awake subscribes and OnDestroy
 * unsubscribes with the same object and method pair, so the two must stay matched. An activation
 * goes out at once, while a completion goes out when the watcher reports it.
 */
#include "game/combat/camera/CameraBlendRelay.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/combat/camera/CameraBlendWatcher.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<CameraBlendRelay>(), true);
}

void CameraBlendRelay::DescribeFields(Engine::FieldTableBuilder<CameraBlendRelay>& t) {
    t.Field("cameraBlendWatcher", &CameraBlendRelay::cameraBlendWatcher);
    t.Field("cameraBrain", &CameraBlendRelay::cameraBrain);
}

void CameraBlendRelay::Awake() {
    // A handle that is already set wins; the lookup on this object only fills an empty one.
    if (!cameraBlendWatcher)
        cameraBlendWatcher = gameObject().GetComponent<CameraBlendWatcher>();
    if (!cameraBrain)
        cameraBrain = gameObject().GetComponent<Engine::CameraBrain>();
    if (CameraBlendWatcher* watcher = cameraBlendWatcher.Get())
        watcher->onCameraBlendCompleteEvent.AddListener(this, &CameraBlendRelay::OnBlendComplete);
    if (Engine::CameraBrain* brain = cameraBrain.Get())
        brain->cameraActivated.AddListener(this, &CameraBlendRelay::OnCameraActivated);
}

void CameraBlendRelay::OnDestroy() {
    if (CameraBlendWatcher* watcher = cameraBlendWatcher.Get())
        watcher->onCameraBlendCompleteEvent.RemoveListener(this, &CameraBlendRelay::OnBlendComplete);
    if (Engine::CameraBrain* brain = cameraBrain.Get())
        brain->cameraActivated.RemoveListener(this, &CameraBlendRelay::OnCameraActivated);
}

void CameraBlendRelay::OnCameraActivated(Engine::VirtualCamera* to, Engine::VirtualCamera* from) {
    if (onCameraActivatedToEvent.ListenerCount() > 0)
        onCameraActivatedToEvent.Invoke(to);
    // The outgoing camera can be null, a case the watcher also checks for, and it is passed on
    // unchanged.
    if (onCameraActivatedFromEvent.ListenerCount() > 0)
        onCameraActivatedFromEvent.Invoke(from);
}

void CameraBlendRelay::OnBlendComplete(Engine::VirtualCamera* to, Engine::VirtualCamera* from) {
    if (onCameraBlendToCompleteEvent.ListenerCount() > 0)
        onCameraBlendToCompleteEvent.Invoke(to);
    if (onCameraBlendFromCompleteEvent.ListenerCount() > 0)
        onCameraBlendFromCompleteEvent.Invoke(from);
}
