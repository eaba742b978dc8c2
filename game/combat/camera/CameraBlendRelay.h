/*
 * Declares the component that splits each (to, from) camera pair into separate events, so a
 * listener that needs one camera can bind to just that one. The handles name the two sources, and
 * the private methods are the listeners placed on them.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

class CameraBlendWatcher;

// Re-raises the brain's camera changes and the watcher's blend completions as single-camera events for the
// scene to bind.
class CameraBlendRelay : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraBlendRelay)

public:
    using SimplifiedVcamActivatedEvent = Engine::UI::UiEvent<Engine::VirtualCamera*>;

    // May be left unset, as Awake then looks for it on its own object.
    Engine::Handle<CameraBlendWatcher> cameraBlendWatcher;
    Engine::Handle<Engine::CameraBrain> cameraBrain;
    // CameraFollow listens here to learn that a view change has finished.
    SimplifiedVcamActivatedEvent onCameraBlendToCompleteEvent;
    SimplifiedVcamActivatedEvent onCameraBlendFromCompleteEvent;
    SimplifiedVcamActivatedEvent onCameraActivatedToEvent;
    SimplifiedVcamActivatedEvent onCameraActivatedFromEvent;

    static void DescribeFields(Engine::FieldTableBuilder<CameraBlendRelay>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCameraActivated(Engine::VirtualCamera* to, Engine::VirtualCamera* from);
    void OnBlendComplete(Engine::VirtualCamera* to, Engine::VirtualCamera* from);
};
