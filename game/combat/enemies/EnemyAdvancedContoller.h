#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/combat/enemies/EnemyType.h"

class AnimationController;
class EnemySpawner;

// One enemy soldier: its animation on the path as its spawn point asks, its wake-up and its firing state.
// A firing enemy faces the player, flashes its muzzle at its shot rate, turns the damage overlay on after
// 2 s and, after 20 s of game time while enemies remain, kills the player. The enemy's clips raise
// EnemyFirstStateControl, AutoShotControl, EnemyHitAnimControl and AnimReload as animation events.
class EnemyAdvancedContoller : public Engine::Behaviour, public Engine::AnimationEventReceiver {
    ENGINE_COMPONENT(EnemyAdvancedContoller)

public:
    EnemyAdvancedContoller();

    static constexpr float kFireLimitSec = 20.0f;
    static constexpr float kDamageEffectSec = 2.0f;
    static constexpr float kFireStepSec = 0.01f;
    static constexpr float kAutoShotDelaySec = 15.0f;
    static constexpr float kFlashLifeSec = 0.3f;

    Engine::UI::UiEvent<> _enemyHit;
    EnemyType enemyType = EnemyType::RifleEnemy;
    EnemyStates _enemyState = EnemyStates::Idle;
    Engine::Handle<Engine::ParticleSystem> oneShotMuzzleFX;
    Engine::Handle<EnemySpawner> enemySpawner;
    Engine::Handle<Engine::Animator> animator;
    std::vector<std::string> animString;
    std::vector<std::string> animString2;
    std::string currentAnim;
    Engine::Handle<Engine::Transform> MuzzlePoint;
    float shootStartTime = 0.0f;
    float ShootRate = 1.0f;
    float ShootForce = 3000.0f;
    Engine::Handle<Engine::GameObject> Target;
    std::shared_ptr<Engine::AudioClip> SoundShoot;
    Engine::Handle<Engine::AudioSource> Audio;
    Engine::Handle<AnimationController> animController;
    glm::vec3 lookDir{0.0f};
    bool isLook = false;
    bool onShoot = false;
    Engine::Handle<Engine::GameObject> bullet;
    bool reloadBool = true;
    bool autoShot = false;

    static void DescribeFields(Engine::FieldTableBuilder<EnemyAdvancedContoller>& t);

    // The controller created last.
    static EnemyAdvancedContoller* enemy();
    // Identifier of the state machine's float "Speed".
    static int SpeedAnim();

    void Idle();
    void Walk();
    void Sprint();
    // The wake-up.
    void OnShoot();
    // Subscribes OnShoot to the damage holder's DamageShootAction.
    void GunActionChange();
    Engine::Routine OnFire();
    Engine::Routine SetTargetWithDelay();
    void AnimSpeed(float value);
    void RigReCreate();
    // Animation-event entries.
    void EnemyFirstStateControl();
    void AutoShotControl();
    void EnemyHitAnimControl();
    void AnimReload(float value);
    void ShootTarget(glm::vec3 position, glm::vec3 direction);
    static Engine::Routine Dispose(Engine::Handle<Engine::GameObject> go, float time);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine EnemyAutoShot();
    void PlayPair(size_t index);
    void Flash();
    bool subscribed_ = false;
};
