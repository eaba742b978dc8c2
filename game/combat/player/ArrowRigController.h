#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "framework/core/Callback.h"
#include "framework/core/Event.h"
#include "framework/singletons/SingletonBehaviour.h"
#include "game/combat/arrow/ArrowType.h"

class Gun;

// What the player sees of the bow and arrow in the first-person view: the arrow model on the string (one per
// arrow kind), where it sits during the draw, the bow's animation, the soft haptic ticks of a chin draw and
// the ShotAnimisReady bit of the rig's shot state. The draw and shot animations raise most operations.
class ArrowRigController : public CorvaneGames::Pellmark::SingletonBehaviour<ArrowRigController>,
                           public Engine::AnimationEventReceiver {
    ENGINE_COMPONENT(ArrowRigController)

public:
    // (current transform, target local position, velocity, smoothing time)
    using BowChinDraw = CorvaneGames::Pellmark::Callback<Engine::Transform*, glm::vec3, glm::vec3, float>;
    using ChinDrawEventType = CorvaneGames::Pellmark::Event<Engine::Transform*, glm::vec3, glm::vec3, float>;

    // The chin-draw step; ChinDrawEvent is subscribed while a chin draw runs.
    static ChinDrawEventType& ChinDraw();

    bool chinDone = false;
    // One entry of the asset's list: [ {"key": "FireArrow", "value": "Rig/FireArrowModel"} ].
    struct ArrowModelEntry {
        ArrowType key = ArrowType::DefaultArrow;
        Engine::Handle<Engine::GameObject> value;

        static void DescribeFields(Engine::FieldTableBuilder<ArrowModelEntry>& t);
    };

    // The arrow model for each arrow kind.
    std::map<ArrowType, Engine::Handle<Engine::GameObject>> currentArrow;
    // The same as the asset writes it; added to `currentArrow` when the controller wakes.
    std::vector<ArrowModelEntry> currentArrowEntries;
    Engine::Handle<Engine::Transform> DrawTarget;
    Engine::Handle<Engine::Transform> AimTarget;
    Engine::Handle<Engine::Animator> BowAnimation;
    Engine::Handle<Engine::GameObject> dummyArrow;
    Engine::Handle<Engine::GameObject> Arrow;
    glm::vec3 _arrowScale{0.0f};
    std::shared_ptr<Engine::AudioClip> drawAudioClip;
    Engine::Handle<Gun> characterControl;

    ArrowRigController();

    static void DescribeFields(Engine::FieldTableBuilder<ArrowRigController>& t);

    // The model for the bow's arrow kind (the dummy when the map has none); it becomes Arrow.
    Engine::GameObject* CurrentArrowCheck();
    void BowReset();
    void ArrowResetTransform();
    void DrawArrow();
    void AimArrow();
    void ChinDrawArrow();
    void ChinDrawEvent(Engine::Transform* currenttarget, glm::vec3 targetTransform, glm::vec3 velocity,
                       float smoothTime);
    void ShotAnimIsDone();
    void ShotIsNotReady();
    Engine::Routine FakeUpdate();
    Engine::Routine ArrowDrawVibration();

    // The arrow kind an arrow template is made of (its AsBullet's arrowType; the default kind without one).
    static ArrowType ArrowTypeOf(const Engine::ObjectTemplate* bulletTemplate);

protected:
    void Awake() override;

private:
    static bool AnyPopupActive();
    BowChinDraw ChinDrawHandler();
};
