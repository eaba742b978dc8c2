#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/UiEvent.h"

// Beside the camera brain: after a camera change, polls the brain every 0.1 s until its blend has finished
// and then raises onCameraBlendCompleteEvent(to, from).
class CameraBlendWatcher : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraBlendWatcher)

public:
    static constexpr float CHECK_BRAIN_IS_BLENDING_REPEAT_RATE = 0.1f;

    Engine::Handle<Engine::CameraBrain> cameraBrain;
    Engine::UI::UiEvent<Engine::VirtualCamera*, Engine::VirtualCamera*> onCameraBlendCompleteEvent;
    Engine::Handle<Engine::VirtualCamera> fromCamera;

    static void DescribeFields(Engine::FieldTableBuilder<CameraBlendWatcher>& t);

    // The poll step.
    void CheckBrainIsBlending();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCameraActivated(Engine::VirtualCamera* to, Engine::VirtualCamera* from);
    Engine::Routine Poll();

    bool remembered_ = false;
    bool polling_ = false;
    Engine::RoutineHandle poll_;
    int activatedToken_ = 0;
};
