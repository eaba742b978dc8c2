/*
 * Drives a shooting enemy from idle through waking to a timed firing loop. A raise of
 * DamageShootAction, or the auto shot, leads to OnShoot, which starts two coroutines: one finds
 * the player after a short delay, the other turns the enemy, times its shots and ends the player's
 * turn when the time limit passes. They meet in Target, lookDir and isLook. Animation events enter
 * through the names registered in the constructor. Bullets and muzzle flashes come from the object
 * pool and are returned by Dispose.
 */
#include "game/combat/enemies/EnemyAdvancedContoller.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/rigging/AimConstraint.h"
#include "engine/rigging/RigBuilder.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/Tweens.h"
#include "framework/core/FrameworkScope.h"
#include "game/combat/arrow/AsBullet.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/enemies/EnemySpawner.h"
#include "game/combat/player/AnimationController.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/ObjectPoolExtensions.h"
#include "game/flow/UIManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<EnemyAdvancedContoller>(), true);

// Holds the enemy that ran Awake last; enemy() returns it, or null if there is none.
struct LastEnemy {
    Engine::Handle<EnemyAdvancedContoller> instance;
};

constexpr float kTargetDelaySec = 0.5f;
// So fast that a turn finishes within one pass: at a frame time of 0.016 s the limit is 800000
// degrees, far more than the 180 ever needed.
constexpr float kTurnDegreesPerSec = 50000000.0f;
constexpr float kTurnDoneDegrees = 0.1f;
constexpr float kPunchSec = 1.0f;
constexpr int kPunchVibrato = 10;

void SetDamageEffect(bool on) {
    if (Models::TopBarModel* topBar = Models::TopBarModel::Find()) topBar->DamageEffect.SetValue(on);
}

// Heading in degrees around the vertical axis: 0 along +z, 90 along +x. The height part of the
// direction is ignored.
float YawOf(glm::vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// Brings an angle into the range from -180 up to but not including 180, so a difference gives the
// shorter way round. For 350: 530 modulo 360 is 170, minus 180 is -10. fmod keeps the sign of its
// input, hence the correction for negative results.
float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees - 180.0f;
}

}  // namespace

EnemyAdvancedContoller::EnemyAdvancedContoller() {
    // These strings are the names under which animation events arrive, so they must match the
    // events in the clips.
    RegisterAnimationEvent("EnemyFirstStateControl", &EnemyAdvancedContoller::EnemyFirstStateControl);
    RegisterAnimationEvent("AutoShotControl", &EnemyAdvancedContoller::AutoShotControl);
    RegisterAnimationEvent("EnemyHitAnimControl", &EnemyAdvancedContoller::EnemyHitAnimControl);
    RegisterAnimationEvent("AnimReload", &EnemyAdvancedContoller::AnimReload);
}

void EnemyAdvancedContoller::DescribeFields(Engine::FieldTableBuilder<EnemyAdvancedContoller>& t) {
    t.Field("enemyType", &EnemyAdvancedContoller::enemyType);
    t.Field("oneShotMuzzleFX", &EnemyAdvancedContoller::oneShotMuzzleFX);
    t.Field("animator", &EnemyAdvancedContoller::animator);
    t.Field("animString", &EnemyAdvancedContoller::animString);
    t.Field("animString2", &EnemyAdvancedContoller::animString2);
    t.Field("MuzzlePoint", &EnemyAdvancedContoller::MuzzlePoint);
    t.Field("ShootRate", &EnemyAdvancedContoller::ShootRate);
    t.Field("ShootForce", &EnemyAdvancedContoller::ShootForce);
    t.Field("SoundShoot", &EnemyAdvancedContoller::SoundShoot);
    t.Field("Audio", &EnemyAdvancedContoller::Audio);
    t.Field("animController", &EnemyAdvancedContoller::animController);
}

EnemyAdvancedContoller* EnemyAdvancedContoller::enemy() {
    const auto* state = CorvaneGames::Pellmark::FrameworkScope::Find<LastEnemy>();
    return state != nullptr ? state->instance.Get() : nullptr;
}

int EnemyAdvancedContoller::SpeedAnim() {
    // The hash is computed on the first call and kept for all enemies.
    static const int kSpeed = Engine::Animator::StringToHash("Speed");
    return kSpeed;
}

void EnemyAdvancedContoller::Awake() {
    if (Engine::ParticleSystem* flash = oneShotMuzzleFX.Get()) {
        // The flash on the enemy serves only as a template: it stays inactive, and Flash spawns
        // copies of it and activates those.
        flash->Stop();
        flash->gameObject().SetActive(false);
    }
    CorvaneGames::Pellmark::FrameworkScope::Get<LastEnemy>().instance = Engine::Handle<EnemyAdvancedContoller>(this);
    if (!animController)
        animController = Engine::Handle<AnimationController>(gameObject().GetComponent<AnimationController>());
}

void EnemyAdvancedContoller::Start() {
    autoShot = false;
    enemySpawner = Engine::Handle<EnemySpawner>(gameObject().GetComponentInParent<EnemySpawner>());
    if (!Audio) Audio = Engine::Handle<Engine::AudioSource>(gameObject().GetComponent<Engine::AudioSource>());
    if (Audio) {
        if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->Register(Audio.Get());
    }
    if (!animator) animator = Engine::Handle<Engine::Animator>(gameObject().GetComponent<Engine::Animator>());
    // Allows shooting from the start; AnimReload events can later block and release it.
    reloadBool = true;
    Idle();
}

void EnemyAdvancedContoller::OnDestroy() {
    if (auto* damageManager = gameObject().GetComponent<DamageManager>())
        damageManager->DamageShootAction.Unsubscribe(DamageManager::ShootAction::Handler(this, &EnemyAdvancedContoller::OnShoot));
    // A bullet that is inactive has already gone back to the pool and must not be returned twice.
    if (bullet && bullet->ActiveSelf()) Utilities::ObjectPoolExtensions::Recycle(bullet.Get());
    if (Audio) {
        if (Managers::AudioManager* audio = Managers::AudioManager::ExistingInstance()) audio->Unregister(Audio.Get());
    }
}

// Plays one of two alternative clips for a state. A missing entry in the second list falls back to
// the first, and an empty name is replaced by its partner; if both are empty the current animation
// stays. With five names in animString and two in animString2, index 4 passes animString[4] twice.
void EnemyAdvancedContoller::PlayPair(size_t index) {
    AnimationController* controller = animController.Get();
    if (controller == nullptr) return;
    const std::string first = index < animString.size() ? animString[index] : std::string();
    const std::string second = index < animString2.size() ? animString2[index] : first;
    if (first.empty() && second.empty()) return;
    controller->ChangeAnimStateStringRandom(first.empty() ? second : first, second.empty() ? first : second);
}

void EnemyAdvancedContoller::Idle() {
    AnimSpeed(1.0f);
    // The index selects the state in both name lists: 4 idle, 2 walk, 0 and 1 for Sprint, with 1
    // also used on waking. Reordering the lists changes what plays.
    PlayPair(4);
}

void EnemyAdvancedContoller::Walk() {
    AnimSpeed(1.0f);
    PlayPair(2);
}

void EnemyAdvancedContoller::Sprint() {
    AnimSpeed(1.0f);
    AnimationController* controller = animController.Get();
    const std::string current = controller != nullptr ? controller->currentState : std::string();
    // currentAnim remembers the state that pair 1 led to. While the controller is still in it, or
    // the enemy is on fire, pair 0 plays; otherwise pair 1 plays and its result is remembered.
    if (currentAnim == current || _enemyState == EnemyStates::OnFire) {
        PlayPair(0);
    } else {
        PlayPair(1);
        currentAnim = controller != nullptr ? controller->currentState : std::string();
    }
}

void EnemyAdvancedContoller::AnimSpeed(float value) {
    if (Engine::Animator* machine = animator.Get()) machine->SetFloat(SpeedAnim(), value);
}

void EnemyAdvancedContoller::GunActionChange() {
    if (auto* damageManager = gameObject().GetComponent<DamageManager>())
        damageManager->DamageShootAction.Subscribe(DamageManager::ShootAction::Handler(this, &EnemyAdvancedContoller::OnShoot));
}

void EnemyAdvancedContoller::OnShoot() {
    // Makes the wake-up a one-shot: another raise has no effect on this enemy until
    // GunActionChange subscribes it again.
    if (auto* damageManager = gameObject().GetComponent<DamageManager>())
        damageManager->DamageShootAction.Unsubscribe(DamageManager::ShootAction::Handler(this, &EnemyAdvancedContoller::OnShoot));
    if (EnemySpawner* spawner = enemySpawner.Get()) spawner->StopAllCoroutines();
    if (auto* follower = gameObject().GetComponent<Engine::SplineFollower>()) follower->Stop();
    if (AnimationController* controller = animController.Get()) controller->currentState.clear();
    AnimSpeed(1.0f);
    PlayPair(1);
    StartCoroutine(SetTargetWithDelay());
    StartCoroutine(OnFire());
    // Starts the shot interval, so the first shot comes no sooner than ShootRate seconds after
    // waking.
    shootStartTime = Engine::Time::TimeSinceStart();
}

// Until this delay has passed, a woken enemy without a Target cannot fire, since OnFire requires
// one. The look direction is taken once, so the turn aims at where the player stood at that
// moment.
Engine::Routine EnemyAdvancedContoller::SetTargetWithDelay() {
    co_await Engine::WaitForSeconds{kTargetDelaySec};
    Target = Engine::Handle<Engine::GameObject>(Engine::GameObject::FindWithTag("Player"));
    if (Engine::GameObject* player = Target.Get()) {
        lookDir = player->transform().position() - transform().position();
        isLook = true;
        if (oneShotMuzzleFX) RigReCreate();
    }
}

// Points the first source of each aim constraint at the target, adding a source where there is
// none. Without constraints the rig is left untouched.
void EnemyAdvancedContoller::RigReCreate() {
    const std::vector<Engine::AimConstraint*> constraints = gameObject().GetComponentsInChildren<Engine::AimConstraint>(true);
    if (constraints.empty()) return;
    Engine::Transform* target = Target ? &Target->transform() : nullptr;
    for (Engine::AimConstraint* constraint : constraints) {
        if (constraint->sources.empty())
            constraint->sources.emplace_back(target);
        else
            constraint->sources[0] = Engine::Handle<Engine::Transform>(target);
    }
    Engine::Animator* machine = animator.Get();
    // The animator is off only while the rig is rebuilt. No wait may be put between the two
    // switches: OnFire treats a disabled animator as death and would end for good.
    if (machine != nullptr) machine->SetEnabled(false);
    if (auto* rig = gameObject().GetComponentInChildren<Engine::RigBuilder>(true)) rig->Build();
    if (machine != nullptr) machine->SetEnabled(true);
}

// The firing loop, one pass every kFireStepSec. It ends on a restart, at the time limit, on the
// enemy's death, or for a coward that has no target. The screen's damage effect is shared by all
// enemies through the top bar model.
Engine::Routine EnemyAdvancedContoller::OnFire() {
    const float startSec = Engine::Time::TimeSinceStart();
    _enemyState = EnemyStates::OnFire;
    bool first = true;
    for (;;) {
        // The first pass runs inside OnShoot's call, before any time has gone by, so it checks
        // only for death.
        if (!first) {
            const Managers::GameManager* game = Utilities::FindManager<Managers::GameManager>();
            if (game != nullptr && game->restart) {
                SetDamageEffect(false);
                co_return;
            }
            const float now = Engine::Time::TimeSinceStart();
            // Too slow: the arrow is frozen in place and the player dies. If no live enemy is
            // left, the loop ends without harming the player.
            if (now - startSec > kFireLimitSec) {
                EnemyManager* manager = EnemyManager::Instance();
                if (manager == nullptr || manager->LiveEnemyCount() == 0) co_return;
                if (AsBullet* arrow = Engine::FindObjectOfType<AsBullet>()) {
                    if (arrow->rigidBodyComp) arrow->rigidBodyComp->SetIsKinematic(true);
                }
                if (PlayerController* rig = Utilities::FindManager<PlayerController>())
                    StartCoroutine(rig->PlayerDying(2.0f));
                SetDamageEffect(false);
                co_return;
            }
            if (now - startSec > kDamageEffectSec) {
                Managers::UIManager* ui = Utilities::FindManager<Managers::UIManager>();
                // Past the warning time the effect is on, but hidden for as long as a popup is
                // open.
                SetDamageEffect(!(ui != nullptr && ui->AnyPopupActive()));
            }
            if (isLook) {
                const float targetYaw = YawOf(lookDir);
                const glm::vec3 euler = transform().eulerAngles();
                // Wrapping makes the enemy turn the short way: from yaw 350 to 10 the raw
                // difference of -340 becomes 20. Only the yaw changes; the tilt is kept.
                const float diff = WrapDegrees(targetYaw - euler.y);
                const float maxStep = kTurnDegreesPerSec * Engine::Time::DeltaTime();
                const float step = std::abs(diff) <= maxStep ? diff : std::copysign(maxStep, diff);
                transform().SetEulerAngles(glm::vec3(euler.x, euler.y + step, euler.z));
                if (std::abs(WrapDegrees(targetYaw - transform().eulerAngles().y)) < kTurnDoneDegrees) isLook = false;
            }
            // ShootRate is the interval in seconds between shots, so a larger value means slower
            // fire. A shot here is sound and muzzle flash only; projectiles come from ShootTarget.
            if (Target && now - shootStartTime > ShootRate && enemyType != EnemyType::CowardEnemy) {
                shootStartTime = now;
                if (Audio && SoundShoot) Audio->PlayOneShot(SoundShoot);
                Flash();
            } else if (!Target && enemyType == EnemyType::CowardEnemy) {
                co_return;
            }
        }
        first = false;
        auto* damageManager = gameObject().GetComponent<DamageManager>();
        // Dead switches the animator off for a ragdoll, so this also catches a death when no
        // DamageManager is found.
        const bool machineOff = animator && !animator->Enabled();
        if ((damageManager != nullptr && damageManager->IsDead()) || machineOff) {
            SetDamageEffect(false);
            co_return;
        }
        co_await Engine::WaitForSeconds{kFireStepSec};
    }
}

void EnemyAdvancedContoller::Flash() {
    Engine::Transform* muzzle = MuzzlePoint.Get();
    Engine::ParticleSystem* flash = oneShotMuzzleFX.Get();
    if (muzzle == nullptr || flash == nullptr) return;
    // Parented to the muzzle so that the flash follows the weapon while it plays.
    Engine::GameObject* copy = Utilities::ObjectPoolExtensions::Spawn(&flash->gameObject(), muzzle->position(),
                                                                      glm::quat(1, 0, 0, 0), muzzle);
    if (copy == nullptr) return;
    copy->SetActive(true);
    if (auto* particles = copy->GetComponent<Engine::ParticleSystem>()) particles->Play();
    // The pool runs the return: the flash must go back even when this enemy dies or is unloaded first.
    Utilities::ObjectPool* pool = Utilities::FindManager<Utilities::ObjectPool>();
    if (pool != nullptr) {
        pool->StartCoroutine(Dispose(Engine::Handle<Engine::GameObject>(copy), kFlashLifeSec));
    } else {
        // Without a pool object the enemy runs the return itself, and the flash then depends on
        // this component staying alive.
        StartCoroutine(Dispose(Engine::Handle<Engine::GameObject>(copy), kFlashLifeSec));
    }
}

void EnemyAdvancedContoller::EnemyFirstStateControl() { _enemyState = EnemyStates::Idle; }

// The event's number serves as a flag: 0 blocks ShootTarget, anything else allows it again.
void EnemyAdvancedContoller::AnimReload(float value) { reloadBool = value != 0.0f; }

void EnemyAdvancedContoller::AutoShotControl() {
    // An enemy that is already engaged, or has already fired by itself, ignores the event.
    if (onShoot || Target || autoShot) return;
    StartCoroutine(EnemyAutoShot());
}

Engine::Routine EnemyAdvancedContoller::EnemyAutoShot() {
    co_await Engine::WaitForSeconds{kAutoShotDelaySec};
    autoShot = true;
    // Set at once here, unlike on the normal wake-up, so the enemy counts as engaged before
    // OnShoot runs.
    Target = Engine::Handle<Engine::GameObject>(Engine::GameObject::FindWithTag("Player"));
    PlayerController* rig = Utilities::FindManager<PlayerController>();
    if (Engine::GameObject* control = rig != nullptr ? rig->characterControl.Get() : nullptr) {
        // A decaying shake about (1, 1, 1) degrees, 10 swings in 1 s of real time.
        Engine::Transform* shaken = &control->transform();
        const Engine::Handle<Engine::Transform> handle(shaken);
        const glm::vec3 base = shaken->localEulerAngles();
        // Shared by the tween's getter and setter, which go on running after this coroutine has
        // ended; a local variable would be gone by then. The handle covers the case that the
        // object is destroyed during the shake.
        auto progress = std::make_shared<float>(0.0f);
        Engine::Tweens::To([progress] { return *progress; },
                           [progress, handle, base](float t) {
                               *progress = t;
                               Engine::Transform* target = handle.Get();
                               if (target == nullptr) return;
                               // The factor (1 - t) fades the swing to zero. At t = 0.025 the sine
                               // peaks at 1, giving 0.975 degrees.
                               const float swing = std::sin(t * glm::pi<float>() * 2.0f * kPunchVibrato) * (1.0f - t);
                               target->SetLocalEulerAngles(base + glm::vec3(1.0f) * swing);
                           },
                           1.0f, kPunchSec)
            .SetEase(Engine::Ease::Linear)
            .SetUpdate(true)
            .OnComplete([handle, base] {
                // Restores the exact starting angles, leaving no rounding remainder from the last
                // swing.
                if (Engine::Transform* target = handle.Get()) target->SetLocalEulerAngles(base);
            });
    }
    OnShoot();
}

void EnemyAdvancedContoller::EnemyHitAnimControl() {
    AnimationController* controller = animController.Get();
    if (controller == nullptr) return;
    // Matches the hit reaction to the stance of the variant now playing: 0 gets the crouching
    // reactions, 1 the standing ones, and any other value keeps the animation as it is.
    if (controller->randomAnimInt == 0) {
        controller->ChangeAnimStateStringRandom(std::vector<std::any>{
            true, std::string("Hit_Crouch_Left"), std::string("Hit_Crouch_Left"), std::string("Crouch_Hit_Reaction"),
            std::string("Hit_Crouch_Left"), std::string("Hit_Crouch_Left"), std::string("Hit_Crouch_Left"),
            std::string("Crouch_Hit_Reaction")});
    } else if (controller->randomAnimInt == 1) {
        controller->ChangeAnimStateStringRandom(std::vector<std::any>{
            true, std::string("OnFoot_HitReaction_Left"), std::string("OnFoot_Hit_Reaction"),
            std::string("OnFoot_HitReaction_Left"), std::string("OnFoot_Hit_Reaction"),
            std::string("OnFoot_Hit_Reaction")});
    }
}

// Launches a projectile along the direction if there is a target, the component is active and
// reloading is done. Rifle and armoured enemies spawn a new bullet; other types use whatever the
// bullet handle already holds, and launch nothing when it is empty.
void EnemyAdvancedContoller::ShootTarget(glm::vec3 position, glm::vec3 direction) {
    if (Target && IsActiveAndEnabled() && reloadBool) {
        if (enemyType == EnemyType::RifleEnemy || enemyType == EnemyType::ArmoredEnemy) {
            // The rig's projectile template.
            const PlayerController* rig = Utilities::FindManager<PlayerController>();
            std::shared_ptr<Engine::ObjectTemplate> prefab = rig != nullptr ? rig->enemyBullet : nullptr;
            if (prefab)
                bullet = Engine::Handle<Engine::GameObject>(
                    Utilities::ObjectPoolExtensions::Spawn(prefab, position, transform().rotation()));
        }
        if (Engine::GameObject* shot = bullet.Get()) {
            shot->transform().LookAt(shot->transform().position() + direction);
            // The direction is not normalised, so its length scales the speed: length 2 with a
            // ShootForce of 10 flies at 20.
            if (auto* body = shot->GetComponent<Engine::Rigidbody>()) body->SetVelocity(direction * ShootForce);
            // A rocket enemy's projectile stays out for 20 s, any other for 1 s, before it returns
            // to the pool.
            StartCoroutine(Dispose(bullet, enemyType == EnemyType::RocketEnemy ? 20.0f : 1.0f));
        }
    }
    // Set even when nothing was launched, which also keeps DamageManager's group wake-up from
    // waking this enemy again.
    _enemyState = EnemyStates::OnFire;
}

// The handle is taken by value because a coroutine keeps copies of such parameters across the
// wait, whereas a reference could dangle. If the object is destroyed meanwhile, nothing is
// recycled.
Engine::Routine EnemyAdvancedContoller::Dispose(Engine::Handle<Engine::GameObject> go, float time) {
    co_await Engine::WaitForSeconds{time};
    // A copy already parked (inactive itself) is left alone; one under a dead, inactive enemy still goes back.
    if (go && go->ActiveSelf()) Utilities::ObjectPoolExtensions::Recycle(go.Get());
}
