/*
 * Finds hits with a ray along the bullet's motion rather than by contact, once in Start and again
 * in each Update. Both go through Cast, which deals damage, spawns a short-lived effect and, on
 * striking the player with a body effect set, marks the bullet spent. OnEnable clears that mark
 * and OnDisable drops the sound clip, so a bullet that is switched on again can hit again.
 */
#include "game/combat/enemies/EnemyBullet.h"

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/flow/services/AudioManager.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<EnemyBullet>(), true);
constexpr float kHitFxLifeSec = 1.0f;
}  // namespace

void EnemyBullet::DescribeFields(Engine::FieldTableBuilder<EnemyBullet>& t) {
    t.Field("Raysize", &EnemyBullet::Raysize);
    t.Field("GroundHitFX", &EnemyBullet::GroundHitFX);
    t.Field("BodyHitFX", &EnemyBullet::BodyHitFX);
}

void EnemyBullet::Start() {
    // Taken before the first Cast, which measures the damage distance from here: a start at (0, 0,
    // 0) and a hit at (0, 0, 30) give 30.
    startPosition = transform().position();
    rigidBody = Engine::Handle<Engine::Rigidbody>(gameObject().GetComponent<Engine::Rigidbody>());
    Cast();
    if (auto* source = gameObject().GetComponent<Engine::AudioSource>()) {
        if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->Register(source);
    }
}

void EnemyBullet::Update() { Cast(); }

void EnemyBullet::OnEnable() {
    spent_ = false;
    if (auto* source = gameObject().GetComponent<Engine::AudioSource>()) {
        if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->Register(source);
    }
    if (auto* collider = gameObject().GetComponent<Engine::Collider>()) {
        collider->SetEnabled(true);
        collider->SetIsTrigger(false);
    }
}

void EnemyBullet::OnDisable() {
    if (auto* source = gameObject().GetComponent<Engine::AudioSource>()) {
        source->clip.reset();
        if (Managers::AudioManager* audio = Managers::AudioManager::ExistingInstance()) audio->Unregister(source);
    }
}

void EnemyBullet::Cast() {
    if (spent_) return;
    const glm::vec3 velocity = rigidBody ? rigidBody->velocity() : transform().forward();
    // Normalizing a zero vector would yield NaN components, so a bullet at rest casts nothing this
    // frame.
    if (glm::length(velocity) <= 1e-5f) return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(transform().position(), glm::normalize(velocity), hit, kRayLength)) return;
    Engine::Collider* collider = hit.collider;
    if (collider == nullptr) return;
    // Guards against ApplyDamage removing the collider: the handle can be tested afterwards, the
    // raw pointer cannot.
    const Engine::Handle<Engine::Collider> struck(collider);
    if (auto* damageManager = collider->gameObject().GetComponent<DamageManager>())
        damageManager->ApplyDamage(kDamage, velocity, nullptr, glm::length(startPosition - hit.point));
    if (!struck) return;
    const bool player = struck->gameObject().CompareTag("Player");
    const auto& fx = player ? BodyHitFX : GroundHitFX;
    if (fx) {
        if (Engine::GameObject* copy = Engine::Instantiate(fx, hit.point, glm::quat(1, 0, 0, 0))) {
            copy->transform().LookAt(hit.point + hit.normal);
            Engine::Destroy(copy, kHitFxLifeSec);
        }
    }
    if (player && BodyHitFX) {
        // Makes Cast return early should it run once more before the object is gone.
        spent_ = true;
        Engine::Destroy(&gameObject());
    }
}
