#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

class FPSController;
class GunHanddle;

// Feeds the aim controller the pointer delta and the bow's stability, and turns a touch release into a shot.
class FPSInputController : public Engine::Behaviour {
    ENGINE_COMPONENT(FPSInputController)

public:
    bool touchHold = false;
    Engine::Handle<Engine::AudioSource> audiosource;
    Engine::Handle<GunHanddle> gunHanddle;
    Engine::Handle<FPSController> FPSmotor;
    float tempStability = 0.0f;
    Engine::TweenHandle zoomTween;
    Engine::TweenHandle crossHairTween;

    static void DescribeFields(Engine::FieldTableBuilder<FPSInputController>& t);

    // Tweens the bow's forced field of view to `end` (out-quint); the haptic flag is not used.
    void DoLevelUpAnimation(float duration, float start, float end, bool haptic);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
