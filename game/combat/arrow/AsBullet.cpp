/*
 * Flies one arrow from launch to strike or miss. Start sets the velocity, sweeps the first stretch
 * for a point-blank hit and, failing that, looks ahead for a zone worth an action shot. Each
 * physics step then steers towards a locked point, sweeps the stretch just flown and looks ahead
 * again, while each frame checks whether the arrow has missed. Strikes come from ray sweeps; the
 * trigger sphere serves to wake enemies. Objects are held through handles, because a strike can
 * destroy the zone, other colliders in the same sweep or the arrow itself.
 */
#include "game/combat/arrow/AsBullet.h"

#include <algorithm>
#include <exception>

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Outline.h"
#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/spline/SplineFollower.h"
#include "engine/util/Random.h"
#include "framework/core/FrameworkScope.h"
#include "game/combat/arrow/AsEnvironment.h"
#include "game/combat/arrow/AsHoldrakeKit.h"
#include "game/combat/arrow/AsRotation.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/arrow/IArrowMessageReceiver.h"
#include "game/combat/camera/AsActionCamera.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemyAdvancedContoller.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/combat/hits/AsBulletHiter.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/combat/player/FPSController.h"
#include "game/combat/props/ExplosionObjects.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/services/HitObjectManager.h"
#include "game/flow/services/ObjectPoolExtensions.h"
#include "game/flow/services/PlayerData.h"

namespace {

// Registers the component type during static initialization; the variable exists just to run that
// call.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<AsBullet>(), true);

constexpr float kTiny = 1e-5f;
constexpr float kTraceLifeSec = 3.0f;
// During a close chase the miss check lets the arrow fly on while anything lies within this distance ahead.
constexpr float kMissRayLength = 20.0f;
// The chase slows the arrow to a few units per second, far less than the chase's reach within the miss
// time: a target (a zone taking part in the chase) further ahead, up to the whole line the bow counts
// enemies on, keeps the arrow flying too. Plain scenery beyond kMissRayLength does not.
constexpr float kChaseTargetLength = 200.0f;
constexpr float kMissRemoveDelaySec = 1.0f;
constexpr float kMissCamEffectSec = 0.2f;
// All bits set but bit 2, so the look-ahead rays test every layer except layer 2.
constexpr int kPredictionLayers = ~(1 << 2);

// Holds a handle, not ownership: it reads as null once the arrow it names is gone.
struct InstanceState {
    Engine::Handle<AsBullet> instance;
};

// Gives the zero vector for input too short to have a direction, where a plain normalize would
// divide by zero. Callers test the result's length to detect that case.
glm::vec3 SafeNormalize(glm::vec3 v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : glm::vec3(0.0f);
}

bool FullFollowActive() {
    const CameraFollow* director = CombatScene::CameraDirector();
    return director != nullptr && director->FullFollowActive();
}

// Sends the named message to every receiver on the object and its ancestors.
void SendUpwards(Engine::GameObject& object, std::string_view name, std::optional<float> argument) {
    // The walk does not stop at the first receiver: one message can be handled on the struck
    // object and again on each of its ancestors.
    for (Engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (Engine::Component* component : t->gameObject().GetComponents<Engine::Component>()) {
            if (auto* receiver = dynamic_cast<IArrowMessageReceiver*>(component))
                receiver->OnArrowMessage(name, argument);
        }
    }
}

}  // namespace

// Ties each field to its name in the engine's field table. State that is not listed, such as the
// target lock or the list of struck colliders, is filled in by the methods below while the arrow
// flies.
void AsBullet::DescribeFields(Engine::FieldTableBuilder<AsBullet>& t) {
    t.Field("arrowType", &AsBullet::arrowType);
    t.Field("Homing", &AsBullet::Homing);
    t.Field("Damage", &AsBullet::Damage);
    t.Field("DamageMethodName", &AsBullet::DamageMethodName);
    t.Field("DoHitMethodName", &AsBullet::DoHitMethodName);
    t.Field("MuzzleVelocity", &AsBullet::MuzzleVelocity);
    t.Field("HitForce", &AsBullet::HitForce);
    t.Field("RunningRaylength", &AsBullet::RunningRaylength);
    t.Field("FirstRaylength", &AsBullet::FirstRaylength);
    t.Field("DetectorLength", &AsBullet::DetectorLength);
    t.Field("IgnoreTag", &AsBullet::IgnoreTag);
    t.Field("AllyTag", &AsBullet::AllyTag);
    t.Field("WindSpeed", &AsBullet::WindSpeed);
    t.Field("lineRenderer", &AsBullet::lineRenderer);
    t.Field("rotationObject", &AsBullet::rotationObject);
    t.Field("trailEffect", &AsBullet::trailEffect);
}

// The arrow whose Start ran last, or null when none has started in this scope or that arrow is
// gone.
AsBullet* AsBullet::Instance() {
    const InstanceState* state = CorvaneGames::Pellmark::FrameworkScope::Find<InstanceState>();
    return state != nullptr ? state->instance.Get() : nullptr;
}

void AsBullet::Awake() {
    // The environment's wind, when there is one, replaces the value the arrow came with.
    if (AsEnvironment* environment = AsHoldrakeKit::Environment()) WindSpeed = environment->WindSpeed;
    if (AsActionCamera* camera = AsHoldrakeKit::ActionCam<AsActionCamera>()) {
        AsActionPreset* preset = camera->GetPresets();
        actionPreset = Engine::Handle<AsActionPreset>(preset);
        if (preset != nullptr) preset->Shoot(&gameObject());
    }
    // Starts the miss timer that MissCheck reads; a chase can restart it.
    timeCount = Engine::Time::TimeSinceStart();
}

void AsBullet::Start() {
    auto* sphere = gameObject().AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(kTriggerRadius);
    sphere->SetIsTrigger(true);

    Models::PlayerData::SetISBulletHitted(false);
    hited = false;
    firsthited = false;
    targetLocked.Reset();
    CorvaneGames::Pellmark::FrameworkScope::Get<InstanceState>().instance = Engine::Handle<AsBullet>(this);

    // Taken before the first sweep, which starts at initialPosition. latestPosition must start
    // here too, or the first physics step would sweep a line from a stale point.
    initialPosition = pointShoot = latestPosition = transform().position();
    initialDirection = transform().forward();

    rigidBodyComp = Engine::Handle<Engine::Rigidbody>(gameObject().GetComponent<Engine::Rigidbody>());
    bulletAudioSource = Engine::Handle<Engine::AudioSource>(gameObject().GetComponent<Engine::AudioSource>());
    if (bulletAudioSource) {
        if (Managers::AudioManager* audio = Managers::AudioManager::Instance())
            audio->Register(bulletAudioSource.Get());
    }
    doubleshot = false;

    // Has to come before the look-ahead, since PredictionTrajectory starts from the
    // initialVelocity set here.
    BulletVelocity(MuzzleVelocity);

    // An arrow that strikes at once needs no look-ahead. Otherwise an arrow under gravity is
    // predicted along its curve and any other along a straight ray.
    if (!RayShoot(true)) {
        if (rigidBodyComp && rigidBodyComp->useGravity())
            PredictionTrajectory();
        else
            FirstDetectTarget();
    }
    CombatScene::MoveUnderLevel(gameObject());
}

// Sets the speed along the current forward axis and turns the arrow to face its flight. At zero
// velocity there is no direction, so the rotation is left alone.
void AsBullet::BulletVelocity(float velocity) {
    initialVelocity = transform().forward() * velocity;
    if (rigidBodyComp) rigidBodyComp->SetVelocity(initialVelocity);
    const glm::vec3 forward = SafeNormalize(initialVelocity);
    // LookAt needs an up vector that is not parallel to the view direction. Within about 2.6
    // degrees of vertical (|y| above 0.999) the z axis takes over from the y axis.
    if (glm::length(forward) > 0.0f) transform().LookAt(transform().position() + forward,
                                                       std::abs(forward.y) > 0.999f ? glm::vec3(0, 0, 1)
                                                                                    : glm::vec3(0, 1, 0));
}

// Counts living enemies in a thick line along the shot and keeps the number in hitcount as well.
// It counts colliders, so an enemy with two matching colliders on the "DoubleShot" layer counts
// twice.
int AsBullet::DoubleShotCount(glm::vec3 position, glm::vec3 direction, float raySize) {
    const int mask = Engine::LayerMask::GetMask("DoubleShot");
    int count = 0;
    for (const Engine::RaycastHit& h :
         Engine::Physics::SphereCastAll(position, kDoubleShotRadius, direction, raySize, mask)) {
        if (h.collider == nullptr || !h.collider->gameObject().CompareTag("EnemyRoot")) continue;
        auto* damageManager = h.collider->gameObject().GetComponentInParent<DamageManager>();
        if (damageManager != nullptr && !damageManager->IsDead()) ++count;
    }
    hitcount = count;
    return count;
}

// Coroutine that hands the object back to the pool after the wait. It takes a handle by value, so
// the object may disappear in the meantime without leaving a dangling pointer.
Engine::Routine AsBullet::Dispose(Engine::Handle<Engine::GameObject> object, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    Utilities::ObjectPoolExtensions::Recycle(object.Get());
}

void AsBullet::FixedUpdate() {
    if (rigidBodyComp && targetLocked && Homing) {
        // The lock is a spot on the target, not its origin. With an offset of (0, 0.5, -0.2), a
        // target that has moved to (2, 1, 10) is chased at (2, 1.5, 9.8).
        const glm::vec3 goal = targetLocked->transform().position() + targetLockedOffset;
        rigidBodyComp->SetVelocity(SafeNormalize(goal - transform().position()) * MuzzleVelocity);
    }
    RayShoot(false);
    if (!hited) RunningDetectTarget();
    // Must follow RayShoot, which sweeps from latestPosition to the current position; updated
    // earlier, the flown stretch would have no length.
    latestPosition = transform().position();
}

void AsBullet::Update() {
    MissCheck();
    const float moved = glm::length(transform().position() - latestPosition);
    // Length of the fallback sweep in RayShoot, used when the arrow is kinematic or has not moved
    // since the last step. The 0.2 keeps that sweep from shrinking to nothing.
    runningmMagnitude = moved > 0.0f ? moved : 0.2f;
}

bool AsBullet::Ignored(const std::string& tag) const { return CombatScene::TagIn(tag, IgnoreTag); }
bool AsBullet::IsAlly(const std::string& tag) const { return CombatScene::TagIn(tag, AllyTag); }

// Casts a ray over one stretch of flight and deals with every new collider on it, nearest first.
// Returns true when at least one strike was accepted or when a strike ended this component. With
// first set, the stretch is FirstRaylength ahead of the launch point; otherwise it is the path
// since the last physics step, so a fast arrow does not skip thin colliders between two steps.
bool AsBullet::RayShoot(bool first) {
    glm::vec3 origin;
    glm::vec3 direction;
    float length;
    if (first) {
        origin = initialPosition;
        direction = initialDirection;
        length = FirstRaylength;
    } else {
        // The stretch actually flown since the last sweep. Homing may have turned the velocity since (back
        // towards a lock point the last step carried the arrow past), so the velocity does not tell it.
        const glm::vec3 flown = transform().position() - latestPosition;
        const float flownLength = glm::length(flown);
        const bool flying = rigidBodyComp && !rigidBodyComp->isKinematic();
        if (flying && flownLength > kTiny) {
            direction = flown / flownLength;
            length = flownLength;
            origin = latestPosition;
        } else {
            direction = rigidBodyComp ? SafeNormalize(rigidBodyComp->velocity()) : glm::vec3(0.0f);
            length = runningmMagnitude;
            // Starts behind the arrow so that the ray ends at its current position: with a length
            // of 0.2 it covers the last 0.2 units.
            origin = transform().position() - direction * length;
        }
    }

    // With a trace template set, each sweep leaves a line along its ray for kTraceLifeSec seconds.
    if (Engine::GameObject* traceTemplate = lineRenderer.Get()) {
        Engine::GameObject* trace = Engine::Instantiate(traceTemplate, origin, glm::quat(1, 0, 0, 0));
        if (trace != nullptr) {
            if (auto* line = trace->GetComponent<Engine::LineRenderer>()) {
                const glm::vec3 points[] = {origin, origin + direction * length};
                line->SetPositionCount(2);
                line->SetPositions(points);
            }
            Engine::Destroy(trace, kTraceLifeSec);
        }
    }

    if (glm::length(direction) <= 0.0f) return false;
    std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(origin, direction, length, kSweepLayerMask);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) { return a.distance < b.distance; });
    // Handling one hit can destroy a collider further down the list, so the loop looks each one up
    // through a handle instead of the raw pointer in the hit.
    std::vector<Engine::Handle<Engine::Collider>> colliders;
    colliders.reserve(hits.size());
    for (const Engine::RaycastHit& h : hits) colliders.emplace_back(h.collider);

    bool accepted = false;
    for (size_t i = 0; i < hits.size(); ++i) {
        Engine::Collider* collider = colliders[i].Get();
        if (collider == nullptr) continue;
        Engine::RaycastHit current = hits[i];
        current.collider = collider;
        const glm::vec3 d = SafeNormalize(current.point - initialPosition);
        // Accepts points less than 60 degrees off the launch direction, seen from the launch
        // point. A point 3 ahead and 4 aside gives 3/5 = 0.6 and counts; 1 ahead and 2 aside gives
        // about 0.45 and is skipped, as is anything behind.
        if (glm::dot(d, initialDirection) <= 0.5f) continue;
        Engine::GameObject& struck = collider->gameObject();
        const std::string tag = struck.Tag();
        // Comes before the ignore test, so an ally whose tag is also ignored still fails the
        // level. Damage stays 0 for this arrow's later strikes.
        if (IsAlly(tag)) {
            Damage = 0;
            CombatScene::ReportLevel(false);
        }
        if (Ignored(tag) || &struck == &gameObject()) continue;
        // Sweeps can meet the same collider again while the arrow passes through it; the list lets
        // each collider be struck once.
        const bool handled = std::any_of(hittedList.begin(), hittedList.end(),
                                         [&](const Engine::Handle<Engine::Collider>& c) { return c.Get() == collider; });
        if (handled) continue;
        hittedList.emplace_back(collider);

        // ExplosionArrowExplode reads the point and normal from this member, so it must be set
        // before the zone is handled.
        hit = current;
        if (first)
            firsthited = true;
        else
            hited = true;
        // Ends the homing: from here the arrow keeps whatever velocity it has.
        targetLocked.Reset();

        if (auto* body = struck.GetComponent<Engine::Rigidbody>())
            body->AddForce(direction * static_cast<float>(HitForce) * Engine::Time::FixedDeltaTime(),
                           Engine::ForceMode::Force);

        if (auto* zone = struck.GetComponent<AsBulletHiter>()) {
            const Engine::Handle<AsBulletHiter> zoneHandle(zone);
            // A point-blank strike sets firsthited just above, so it gets no action shot.
            // BaseDistance goes in first, ready for the preset's call.
            if (AsActionPreset* preset = actionPreset.Get(); preset != nullptr && !firsthited && zone->HasAction) {
                preset->BaseDistance = zone->BaseActionDistance;
                preset->TargetHited(this, zone, current.point);
            }
            const Engine::Handle<AsBullet> self(this);
            // Read before OnHit, because the zone may be gone afterwards.
            const bool zoneIsHuman = struck.CompareTag("Human");
            if (zoneHandle) zone->OnHit(current, *this);
            // A zone may remove this component (armour) or deactivate the arrow (a breaking box).
            if (!self) return true;
            if (bulletAudioSource) bulletAudioSource->Stop();
            if (arrowType == ArrowType::ExplosiveArrow) ExplosionArrowExplode(zoneIsHuman ? 1 : 0);
        }

        // The zone's reaction may have destroyed the collider, so it is looked up again before the
        // damage message goes up its ancestors.
        if (Engine::Collider* alive = colliders[i].Get())
            SendUpwards(alive->gameObject(), DamageMethodName, static_cast<float>(Damage));
        SendUpwards(gameObject(), DoHitMethodName, std::nullopt);
        accepted = true;
    }
    return accepted;
}

// Walks the flight curve in up to DetectorLength steps and stops at the first step where
// RayPrediction reports a zone. The fraction is cut off, so 12.9 gives 12 steps and anything below
// 1 gives none.
void AsBullet::PredictionTrajectory() {
    const glm::vec3 g = Engine::Physics::Gravity();
    const int n = static_cast<int>(DetectorLength);
    if (n <= 0) return;
    glm::vec3 v = initialVelocity;
    const float speed = glm::length(v);
    if (speed <= kTiny) return;
    // One step covers about one unit at launch speed, matching the one-unit ray in RayPrediction.
    // At speed 50 a step is 0.02 s, and 100 steps look 2 s ahead.
    const float dt = 1.0f / speed;
    glm::vec3 p = initialPosition;
    for (int i = 1; i <= n; ++i) {
        const glm::vec3 q = p + v * dt + 0.5f * g * dt * dt;
        if (RayPrediction(p, q)) return;
        v += (g + WindSpeed) * dt;
        p = q;
    }
}

// Tests one step of the predicted curve for a zone with an action. A find locks the homing onto
// the struck spot; true is returned only when the preset was told as well, which ends the walk.
bool AsBullet::RayPrediction(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 direction = SafeNormalize(to - from);
    if (glm::length(direction) <= 0.0f) return false;
    std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(from, direction, 1.0f, kPredictionLayers);
    for (const Engine::RaycastHit& h : hits) {
        if (h.collider == nullptr) continue;
        auto* zone = h.collider->gameObject().GetComponent<AsBulletHiter>();
        if (zone == nullptr || !zone->HasAction) continue;
        targetLocked = Engine::Handle<Engine::GameObject>(&zone->gameObject());
        // Kept relative to the zone, so the aim follows the target as it moves: a hit at (0, 1.5,
        // 9.8) on a zone at (0, 1, 10) gives (0, 0.5, -0.2).
        targetLockedOffset = h.point - zone->transform().position();
        if (AsActionPreset* preset = actionPreset.Get(); preset != nullptr && !firsthited) {
            preset->BaseDistance = zone->BaseActionDistance;
            preset->FirstDetected(this, zone, h.point);
            return true;
        }
    }
    return false;
}

// The straight-line counterpart of PredictionTrajectory. It sets no lock, and it reports each
// matching zone on the ray instead of stopping at the first.
void AsBullet::FirstDetectTarget() {
    for (const Engine::RaycastHit& h :
         Engine::Physics::RaycastAll(transform().position(), transform().forward(), DetectorLength, kPredictionLayers)) {
        if (h.collider == nullptr) continue;
        Engine::GameObject& object = h.collider->gameObject();
        if (Ignored(object.Tag()) || &object == &gameObject()) continue;
        auto* zone = object.GetComponent<AsBulletHiter>();
        if (zone == nullptr || !zone->HasAction) continue;
        if (AsActionPreset* preset = actionPreset.Get(); preset != nullptr && !firsthited) {
            preset->BaseDistance = zone->BaseActionDistance;
            preset->FirstDetected(this, zone, h.point);
        }
    }
}

// Looks a short way ahead in flight and reports the first matching zone to the preset. Once
// targetdetected is set, later calls report nothing. Without a preset nothing is marked and the
// lock stays.
void AsBullet::RunningDetectTarget() {
    for (const Engine::RaycastHit& h : Engine::Physics::RaycastAll(transform().position(), transform().forward(),
                                                                   RunningRaylength, kPredictionLayers)) {
        if (h.collider == nullptr || targetdetected) continue;
        Engine::GameObject& object = h.collider->gameObject();
        if (Ignored(object.Tag()) || &object == &gameObject()) continue;
        auto* zone = object.GetComponent<AsBulletHiter>();
        if (zone == nullptr || !zone->HasAction) continue;
        if (AsActionPreset* preset = actionPreset.Get(); preset != nullptr && !firsthited) {
            preset->BaseDistance = zone->BaseActionDistance;
            preset->TargetDetected(this, zone, h.point);
            targetdetected = true;
            // The arrow is close enough to fly on by itself, so the steering towards the locked
            // point stops here.
            targetLocked.Reset();
        }
    }
}

// Ends a flight that has lasted longer than kMissTimeSec without sticking. A kinematic or inactive
// arrow is left alone. On a miss the enemies' path and animation speeds go back to 1, aim and
// camera are reset, and the arrow is removed after a delay.
void AsBullet::MissCheck() {
    const float now = Engine::Time::TimeSinceStart();
    if (now - timeCount <= kMissTimeSec) return;
    if (rigidBodyComp && rigidBodyComp->isKinematic()) return;
    if (!gameObject().ActiveInHierarchy()) return;

    if (FullFollowActive() && SomethingAheadDuringChase()) {
        // Grants another full kMissTimeSec before the next test, so a chase lasts as long as
        // something stays ahead.
        timeCount = now;
        return;
    }

    if (EnemyManager* manager = EnemyManager::Instance()) {
        // A copy, so a call in the loop that changes the manager's list does not disturb the
        // iteration.
        const EnemyManager::ObjectList enemies = manager->enemyList;
        for (const auto& enemy : enemies) {
            if (!enemy) continue;
            if (auto* follower = enemy->GetComponent<Engine::SplineFollower>()) follower->ChangeSpeed(1.0f);
            auto* damageManager = enemy->GetComponent<DamageManager>();
            auto* controller = enemy->GetComponent<EnemyAdvancedContoller>();
            if (damageManager != nullptr && !damageManager->IsDead() && controller != nullptr)
                controller->AnimSpeed(1.0f);
        }
    }
    if (FPSController* aim = FPSController::fpsController()) aim->FpsControllerReset();
    if (CameraFollow* director = CombatScene::CameraDirector())
        StartCoroutine(director->CoverStopCamEffect(kMissCamEffectSec));
    Engine::Destroy(&gameObject(), kMissRemoveDelaySec);
}

bool AsBullet::SomethingAheadDuringChase() const {
    for (const Engine::RaycastHit& h : Engine::Physics::RaycastAll(transform().position(), transform().forward(),
                                                                   kChaseTargetLength, kPredictionLayers)) {
        if (h.collider == nullptr) continue;
        // This test precedes the tag checks, so within the short range even objects with ignored
        // tags keep the chase going. A wall at 15 counts, a wall at 60 does not, an action zone at
        // 60 does.
        if (h.distance <= kMissRayLength) return true;
        Engine::GameObject& object = h.collider->gameObject();
        if (Ignored(object.Tag()) || &object == &gameObject()) continue;
        if (const auto* zone = object.GetComponent<AsBulletHiter>(); zone != nullptr && zone->HasAction) return true;
    }
    return false;
}

void AsBullet::OnTriggerEnter(Engine::Collider& other) { HandleTrigger(other); }

// Wakes the enemy that the trigger sphere touches. Armoured enemies, and any enemy during a full
// follow shot, get a delay of 5 instead of 1. Exceptions from the enemy's side are logged here and
// do not leave the trigger callback.
void AsBullet::HandleTrigger(Engine::Collider& other) {
    if (arrowType == ArrowType::StealthArrow) return;
    DamageManager* damageManager = nullptr;
    try {
        damageManager = other.gameObject().GetComponentInParent<DamageManager>();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(e.what()) + ": DamageManagerTriggerNFCrash");
        return;
    }
    if (damageManager == nullptr) return;
    try {
        float delay = 1.0f;
        if (FullFollowActive()) {
            delay = 5.0f;
        } else if (auto* controller = other.gameObject().GetComponentInParent<EnemyAdvancedContoller>()) {
            if (controller->enemyType == EnemyType::ArmoredEnemy) delay = 5.0f;
        }
        damageManager->EnemysEvent(delay);
        // Keeps this collider from waking further enemies. Strikes are not affected, as RayShoot
        // finds them with rays.
        if (auto* own = gameObject().GetComponent<Engine::Collider>()) own->SetEnabled(false);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(e.what()) + ": TriggerEventNFCrash");
    }
}

// Plays the blast's effect and sound, then pushes loose bodies and damages characters around the
// last strike. The index picks the effect from the explosion list; an index outside the list just
// shows none.
void AsBullet::ExplosionArrowExplode(int effectIndex) {
    Engine::Transform* level = CombatScene::CurrentLevelTransform();
    if (Managers::HitObjectManager* effects = Managers::HitObjectManager::Instance()) {
        const auto& fxList = effects->ObjectTypeFx(Managers::HitObjectType::Explosion);
        if (effectIndex >= 0 && static_cast<size_t>(effectIndex) < fxList.size() && fxList[effectIndex]) {
            Engine::GameObject* fx = Utilities::ObjectPoolExtensions::Spawn(
                fxList[effectIndex], transform().position(), glm::quat(1, 0, 0, 0), &transform());
            explosionFX = Engine::Handle<Engine::GameObject>(fx);
            if (fx != nullptr) {
                // Moved from the arrow to the level, so the effect does not travel with the arrow
                // or depend on its lifetime.
                if (level != nullptr) fx->transform().SetParent(level, true);
                const glm::vec3 normal = SafeNormalize(hit.normal);
                // Turns the effect's up axis onto the surface normal: a floor leaves it upright, a
                // vertical wall tips it by 90 degrees. A zero normal leaves the rotation alone.
                if (glm::length(normal) > 0.0f)
                    fx->transform().SetRotation(glm::rotation(glm::vec3(0, 1, 0), normal));
            }
        }
        const auto& sounds = effects->ObjectTypeSoundSelect(Managers::HitObjectType::Explosion);
        if (bulletAudioSource && !sounds.empty() && sounds[0]) bulletAudioSource->PlayOneShot(sounds[0]);
    }

    const glm::vec3 centre(hit.point.x, hit.point.y + 1.5f * hit.normal.y, hit.point.z + 1.5f * hit.normal.z);
    Colliders.clear();
    for (Engine::Collider* c : Engine::Physics::OverlapSphere(centre, kBlastRadius, Engine::Physics::kAllLayers,
                                                                      Engine::QueryTriggerInteraction::Collide)) Colliders.emplace_back(c);

    std::vector<Engine::Handle<Engine::GameObject>> thrown;
    const Engine::Handle<AsBullet> self(this);
    for (const auto& handle : Colliders) {
        Engine::Collider* collider = handle.Get();
        if (collider == nullptr) continue;
        Engine::GameObject& object = collider->gameObject();
        if (auto* explosive = object.GetComponent<ExplosionObjects>()) {
            explosive->Explode();
            return;
        }
        // Loose scenery only: anything that belongs to a character through a parent is left to the
        // damage step below.
        if (object.GetComponentInParent<DamageManager>() == nullptr) {
            if (auto* outline = object.GetComponent<Engine::Outline>()) outline->SetOutlineWidth(0.0f);
            Engine::Rigidbody* body = collider->attachedRigidbody();
            if (body != nullptr && !body->gameObject().CompareTag("Player")) {
                collider->SetIsTrigger(false);
                CombatScene::MoveUnderLevel(body->gameObject());
                // Has to come before the force, since a kinematic body does not respond to forces.
                body->SetIsKinematic(false);
                body->AddExplosionForce(static_cast<float>(Damage), transform().position(), kBlastRadius, 100.0f);
                thrown.emplace_back(&object);
            }
        }
        const int r = Engine::Random::Range(300, 550);
        // Looks on the object itself, not its parents, so a character's child colliders do not
        // each apply the damage. The amount is a fixed 2; Damage only scales the push on loose
        // bodies above.
        if (auto* damageManager = object.GetComponent<DamageManager>()) {
            if (damageManager->ApplyDamage(2, glm::vec3(0, 1, 0) * static_cast<float>(r), &gameObject(), 0.0f))
                DistanceGUIManager::ShowIconIfAny(IconState::Explosion, 0.0f);
        }
        // Damage can end the arrow, and the loop and the code after it read its members, so the
        // method leaves at once.
        if (!self) return;
    }

    if (EnemyManager* manager = EnemyManager::Instance()) {
        // Only the first enemy in the list is alerted, whether or not the blast reached it.
        if (!manager->enemyList.empty() && manager->enemyList[0]) {
            if (auto* damageManager = manager->enemyList[0]->GetComponent<DamageManager>())
                damageManager->EnemysEvent(1.0f);
        }
    }
    if (explosionFX) StartCoroutine(Dispose(explosionFX, 5.0f));
    for (const auto& object : thrown) {
        // A thrown object may already have been destroyed by other means, which its handle shows
        // as null.
        if (object) Engine::Destroy(object.Get(), 15.0f);
    }
}

// Undoes the registration made in Start, so the audio manager is not left with a source that is
// going away.
void AsBullet::OnDestroy() {
    if (bulletAudioSource) {
        if (Managers::AudioManager* audio = Managers::AudioManager::ExistingInstance())
            audio->Unregister(bulletAudioSource.Get());
    }
}
