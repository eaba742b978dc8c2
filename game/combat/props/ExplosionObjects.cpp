/*
 * Turns a hit on a prop into a blast that pushes bodies, deals damage and cleans up after itself.
 * Start finds the optional group, and OnHit either counts the prop off that group's list or
 * explodes at once. Explode resets time, spawns a pooled effect, works through the colliders in
 * the sphere and schedules the destruction of what it threw. Props caught in the sphere get
 * ExplodeSelfOnly, which does not call Explode, so one blast does not set off further blasts
 * through this path.
 */
#include "game/combat/props/ExplosionObjects.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/effects/Outline.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/hits/Hit_Box.h"
#include "game/combat/indicators/DistanceGUIManager.h"
#include "game/combat/props/ExplosionMulti.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/services/ObjectPool.h"
#include "game/flow/services/ObjectPoolExtensions.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/UIManager.h"
#include "game/flow/services/VibrationManager.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ExplosionObjects>(), true);
constexpr float kPhysicsStepSec = 0.02f;
// Must stay above kEffectLifeSec: the coroutine that disposes of the effect is started on this
// object, which therefore has to outlive the effect's 5 seconds.
constexpr float kSelfDestroySec = 6.0f;
constexpr float kEffectLifeSec = 5.0f;
}  // namespace

void ExplosionObjects::DescribeFields(Engine::FieldTableBuilder<ExplosionObjects>& t) {
    AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>());
    t.Field("explosionEffects", &ExplosionObjects::explosionEffects);
    t.Field("explosionPos", &ExplosionObjects::explosionPos);
    t.Field("radius", &ExplosionObjects::radius);
    t.Field("radiusexp", &ExplosionObjects::radiusexp);
    t.Field("explosionPower", &ExplosionObjects::explosionPower);
    t.Field("explodeObjDestroyTime", &ExplosionObjects::explodeObjDestroyTime);
}

void ExplosionObjects::Start() {
    // The handle stays empty in a level without a group, and OnHit takes that as the sign to
    // explode on the first hit.
    explosionMulti = Engine::Handle<ExplosionMulti>(Engine::FindObjectOfType<ExplosionMulti>());
    for (Engine::GameObject* object : Engine::GameObject::FindGameObjectsWithTag("ExplosionObject"))
        CombatScene::MoveUnderLevel(*object);
    // A source is added and registered only when the object has none; one that is already there is
    // left as it is.
    if (gameObject().GetComponent<Engine::AudioSource>() == nullptr) {
        auto* source = gameObject().AddComponent<Engine::AudioSource>();
        if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->Register(source);
    }
}

void ExplosionObjects::Update() {
    // Development shortcut.
    if (Engine::Input::GetKeyDown("m")) Explode();
}

void ExplosionObjects::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    ExplosionMulti* group = explosionMulti.Get();
    if (group != nullptr) {
        AddAudio(hit.point, 0);
        // Removal comes before the empty test so that this hit counts. With three members, the
        // first two hits leave 2 and 1 and only the third reaches 0 and explodes.
        group->RemoveMember(&gameObject());
        AsBulletHiter::OnHit(hit, bullet);
        if (group->expList.empty()) Explode();
    } else {
        ArrowHit(hit, bullet, nullptr);
        Explode();
    }
    if (CameraFollow* director = CombatScene::CameraDirector(); director != nullptr && director->FullFollowActive()) {
        // With both targets cleared, the follow camera no longer tracks anything through them once
        // the hit has landed.
        director->FullFollowCamera->follow.Reset();
        director->FullFollowCamera->lookAt.Reset();
    }
    Models::PlayerData::SetArrowExplosionShotCount(Models::PlayerData::ArrowExplosionShotCount() + 1);
    if (auto* outline = gameObject().GetComponentInChildren<Engine::Outline>()) outline->SetOutlineWidth(0.0f);
    // The handle is resolved again instead of reusing the earlier pointer, because Explode may
    // have run in between. The member is already off the list here, so the preset matches the
    // remaining count.
    if (ExplosionMulti* stillThere = explosionMulti.Get()) stillThere->OnFollowCameraControl();
}

void ExplosionObjects::Explode() {
    if (CameraFollow* director = CombatScene::CameraDirector()) director->SlowMotion = false;
    // The scale is set before the fixed step, which is computed from it: 1.0 * 0.02 gives a 0.02 s
    // step again after slow motion.
    Engine::Time::SetTimeScale(1.0f);
    Engine::Time::SetFixedDeltaTime(Engine::Time::TimeScale() * kPhysicsStepSec);

    // Compares the squared length, so a point within about 0.00001 of the world origin counts as
    // unset. The position found is stored in the field and serves any later call too.
    if (glm::dot(explosionPos, explosionPos) < 1e-10f) explosionPos = transform().position();
    if (!explosionEffects.empty() && explosionEffects[0]) {
        Engine::GameObject* fx = Utilities::ObjectPoolExtensions::Spawn(explosionEffects[0], transform().position(),
                                                                        glm::quat(1, 0, 0, 0), &transform());
        explosionFX = Engine::Handle<Engine::GameObject>(fx);
        if (fx != nullptr) {
            // The effect is centred on this object while still its child, then detached so that it
            // no longer depends on this object's transform.
            fx->transform().SetLocalPosition(glm::vec3(0.0f));
            fx->transform().SetParent(nullptr, true);
        }
    }
    Engine::Destroy(&gameObject(), kSelfDestroySec);

    Colliders.clear();
    // radius decides which colliders are affected, while radiusexp only goes into the force
    // calculation below.
    for (Engine::Collider* c : Engine::Physics::OverlapSphere(explosionPos, radius, Engine::Physics::kAllLayers, Engine::QueryTriggerInteraction::Collide)) Colliders.emplace_back(c);
    CombatScene::MoveUnderLevel(gameObject());

    std::vector<Engine::Handle<Engine::GameObject>> thrown;
    // The loop runs over a copy of the handles, so changes to the Colliders member cannot
    // invalidate the iteration, and each handle is resolved only when its turn comes.
    const std::vector<Engine::Handle<Engine::Collider>> colliders = Colliders;
    for (const auto& handle : colliders) {
        Engine::Collider* collider = handle.Get();
        if (collider == nullptr) continue;
        // Arrows in the sphere lose their collider and are skipped; they are neither thrown nor
        // damaged.
        if (collider->gameObject().CompareTag("As_Arrow")) {
            collider->SetEnabled(false);
            continue;
        }
        humanObjList.clear();
        for (DamageManager* damageManager : Engine::FindObjectsOfType<DamageManager>()) humanObjList.emplace_back(damageManager);
        Engine::Rigidbody* body = collider->attachedRigidbody();
        // The player's body is spared the push only; its collider still goes on to the damage
        // check further down.
        if (body != nullptr && !body->gameObject().CompareTag("Player")) {
            collider->SetIsTrigger(false);
            // This object is not excluded from the sphere, so when its own collider is found with
            // a body attached, its explosion sound starts here as well.
            if (auto* other = body->gameObject().GetComponent<ExplosionObjects>()) other->ExplodeSelfOnly();
            // The body must leave kinematic mode before the force is added, or the force would not
            // move it.
            body->SetIsKinematic(false);
            body->AddExplosionForce(explosionPower, explosionPos, radiusexp, 100.0f);
            thrown.emplace_back(&body->gameObject());
            if (auto* outline = body->gameObject().GetComponent<Engine::Outline>()) outline->SetOutlineWidth(0.0f);
        }
        // The handle is tested again because the calls on the body above ran since it was
        // resolved.
        if (collider == nullptr || !handle) continue;
        if (auto* box = collider->gameObject().GetComponent<Hit_Box>()) CombatScene::MoveUnderLevel(box->gameObject());
        for (const auto& human : humanObjList) {
            if (human) CombatScene::MoveUnderLevel(human->gameObject());
        }
        // Damage needs a DamageManager on the collider's own object. The amount is cut to a whole
        // number: a power of 150.7 gives 301.4 and so 301.
        if (auto* damageManager = collider->gameObject().GetComponent<DamageManager>())
            damageManager->ApplyDamage(static_cast<int>(2.0f * explosionPower), glm::vec3(0, 0, 1), &gameObject(), 0.0f);
    }
    Managers::VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType::Medium);
    DistanceGUIManager::ShowIconIfAny(IconState::Explosion, 0.0f);
    if (explosionFX) StartCoroutine(Utilities::ObjectPool::Dispose(explosionFX, kEffectLifeSec));
    // Destruction is scheduled after the loop, through handles, so objects that have gone in the
    // meantime are skipped.
    for (const auto& object : thrown) {
        if (object) Engine::Destroy(object.Get(), static_cast<float>(explodeObjDestroyTime));
    }
}

void ExplosionObjects::ExplodeSelfOnly() {
    if (auto* source = gameObject().GetComponent<Engine::AudioSource>()) {
        if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) {
            // With no explosion clips loaded, the source plays whatever clip it already holds.
            if (!audio->_explosionAudios.empty()) source->clip = audio->_explosionAudios[0];
            audio->Play(source);
        }
    }
    if (Managers::UIManager* ui = Managers::UIManager::Instance()) ui->isExplosionHappened = true;
    // The flag lets the group's sound be stopped only once per prop; it is set even when there is
    // no group.
    if (!bomb) {
        if (ExplosionMulti* group = explosionMulti.Get()) {
            if (auto* source = group->gameObject().GetComponent<Engine::AudioSource>()) source->Stop();
        }
        bomb = true;
    }
}

void ExplosionObjects::OnDestroy() {
    if (auto* source = gameObject().GetComponent<Engine::AudioSource>()) {
        if (Managers::AudioManager* audio = Managers::AudioManager::ExistingInstance()) audio->Unregister(source);
    }
    // Covers the case where the object goes before the delayed disposal has run: an effect that is
    // still active is returned to the pool here.
    if (explosionFX && explosionFX->ActiveSelf()) Utilities::ObjectPoolExtensions::Recycle(explosionFX.Get());
    for (Engine::Outline* outline : gameObject().GetComponentsInChildren<Engine::Outline>(true)) outline->SetOutlineWidth(0.0f);
}
