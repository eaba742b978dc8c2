#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/UiEvent.h"
#include "framework/core/Callback.h"
#include "game/combat/player/AnimationController.h"
#include "game/combat/player/ShotState.h"
#include "game/flow/services/SingletonBehaviour.h"

namespace Managers {
class AudioManager;
}
namespace Engine {
class AudioSource;
}
namespace Models {
class ArmorItem;
class ArrowItem;
class WeaponItem;
}  // namespace Models
class PathController;
class WPController;

// The player's rig: walks the level's path from cover stop to cover stop, opens the first-person aim view on a
// touch at a stop, returns to the third-person view after a shot or a kill, walks on when the stop's group is
// dead, and plays the death sequence when the enemies win. It also dresses the character from the selected
// shop items and switches the ragdoll between animated and physical.
class PlayerController : public Utilities::SingletonBehaviour<PlayerController>, public Engine::AnimationEventReceiver {
    ENGINE_COMPONENT(PlayerController)

public:
    // The death animation raises "DeadAnimEvent".
    PlayerController();

    // The action type of the shot gate's and the damage manager's shot events.
    using ShootAction = CorvaneGames::Pellmark::Callback<>;
    // An event the enemies carry for hits on the rig.
    using EnemyHitAction = Engine::UI::UiEvent<>;

    bool touchHold = false;
    ShotState shotState = ShotState::ShotisNotReady;
    PlayerState playerState = PlayerState::Idle;
    Engine::Handle<Engine::SplineFollower> playerPath;
    bool isGunControl = false;
    std::shared_ptr<Engine::ObjectTemplate> CurrentBullet;
    Engine::Handle<AnimationController> _animationController;
    float currSpeed = 0.0f;
    Engine::Handle<Engine::GameObject> tpsCharacter;
    float firstSessionTime = 0.0f;
    Engine::Handle<PathController> paths;
    Engine::Handle<Engine::Transform> lookTarget;
    bool lookControl = false;
    bool dead = false;
    std::shared_ptr<Engine::ObjectTemplate> enemyBullet;
    Engine::Handle<Engine::GameObject> characterControl;
    Engine::Handle<Managers::AudioManager> _audioManager;
    float soundVolume = 1.0f;
    std::string startAnimString = "Walk";
    float gunClipControl = 0.0f;
    Engine::Handle<WPController> playerWaypoint;
    Engine::Handle<Engine::GameObject> playerWeaponSkin;
    Engine::Handle<Engine::GameObject> playerArmorSkin;
    std::vector<Engine::Handle<Engine::Rigidbody>> m_ragdollBodies;

    static void DescribeFields(Engine::FieldTableBuilder<PlayerController>& t);

    // The waypoint reaction; pauseTime and isControl have no effect.
    void CoverStopAnim(float pauseTime, std::string_view stopAnim, std::string_view starAnim, float currentSpeed,
                       bool isControl, bool moveContiune);
    // Walk on from a stop with the animator trigger `animState`.
    void MoveForwardFront(std::string_view animState);
    // Opens the first-person aim view.
    Engine::Routine FPSOpen();
    // After a group is cleared: back to walking.
    Engine::Routine OpenTps(float time);
    // After a kill with enemies left, or a non-lethal hit while the finger is held.
    Engine::Routine OpenTpsShot(float time);
    // The death sequence; reports the level lost with "You Died".
    Engine::Routine PlayerDying(float time);
    void TargetPathChange();
    // Turns the rig about its vertical axis towards the point over `duration` seconds of game time.
    Engine::Routine SmoothLookAt(glm::vec3 worldPoint, glm::vec3 upAxis, float duration);
    void RagdollBodiesIsKinematic(bool activate);
    // Raised by the death animation.
    void DeadAnimEvent();
    // Dresses the character from the selected bow, armour and arrow.
    void InitializePlayer();
    // The selected items; a blank or wrong-page selection is repaired to the shop's default first. None when
    // the inventory has no such item.
    std::shared_ptr<Models::WeaponItem> GetSelectedBow(int itemType = 0);
    std::shared_ptr<Models::ArmorItem> GetSelectedArmor(int itemType = 0);
    std::shared_ptr<Models::ArrowItem> GetSelectedArrow();
    void FirstSessionControl();

    // The rig's footstep source (on its own object), or none.
    Engine::AudioSource* FootstepSource() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    Engine::Animator* RigAnimator() const;
    void FireTrigger(std::string_view trigger, bool rootMotion);
    void EnableGunControlIfIdle();
    // The bow's clip, the level's enemy counter and `dead` allow going on.
    bool CanContinue() const;
    void ResetTpsCharacter();
    void ResetAimPivot();
};
