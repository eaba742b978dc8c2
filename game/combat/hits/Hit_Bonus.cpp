/*
 * Handles a bonus object in two independent stages. An arrow's hit raises an event through the
 * first enemy, makes the surroundings solid, throws the nearby bodies and hides the outline.
 * Later, when something tagged "SmashSide" enters the zone's trigger, smoke appears once and
 * everything with a DamageManager near `enemyPos` takes crush damage. The hit also fills in
 * `explosionPos` when it was left at zero, and the trigger stage reads that value for the smoke.
 */
#include "game/combat/hits/Hit_Bonus.h"

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/arrow/CombatScene.h"
#include "game/combat/enemies/DamageManager.h"
#include "game/combat/enemies/EnemyManager.h"
#include "game/flow/services/VibrationManager.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_Bonus>(), true);
constexpr float kThrownLifeSec = 15.0f;
constexpr float kSmokeLifeSec = 5.0f;
}  // namespace

void Hit_Bonus::DescribeFields(Engine::FieldTableBuilder<Hit_Bonus>& t) {
    AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>());
    t.Field("explosionPower", &Hit_Bonus::explosionPower);
    t.Field("radius", &Hit_Bonus::radius);
    t.Field("radiusexp", &Hit_Bonus::radiusexp);
    t.Field("explosionPos", &Hit_Bonus::explosionPos);
    t.Field("enemyPos", &Hit_Bonus::enemyPos);
    t.Field("smokeEffect", &Hit_Bonus::smokeEffect);
    t.Field("effectPos", &Hit_Bonus::effectPos);
    t.Field("line", &Hit_Bonus::line);
}

void Hit_Bonus::Start() {
    effectState = false;
    CombatScene::MoveUnderLevel(gameObject());
    line = Engine::Handle<Engine::Outline>(gameObject().GetComponentInChildren<Engine::Outline>());
    Engine::Outline* own = gameObject().GetComponent<Engine::Outline>();
    // An outline on the object itself is preferred for the green highlight; the one found among
    // the children is the fallback.
    Engine::Outline* shown = own != nullptr ? own : line.Get();
    if (shown != nullptr) {
        shown->SetOutlineColor(Engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
        shown->SetOutlineWidth(1.0f);
    }
}

void Hit_Bonus::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    // Compares the squared length, so a centre within 0.00001 of the world origin counts as not
    // set. The zone's position is then stored and stays in use for later hits.
    if (glm::dot(explosionPos, explosionPos) < 1e-10f) explosionPos = transform().position();
    if (EnemyManager* manager = EnemyManager::Instance()) {
        // Only the first entry is asked, and it may be an empty handle, hence the second test.
        if (!manager->enemyList.empty() && manager->enemyList[0]) {
            if (auto* damageManager = manager->enemyList[0]->GetComponent<DamageManager>())
                damageManager->EnemysEvent(1.0f);
        }
    }
    const std::vector<Engine::Collider*> found = Engine::Physics::OverlapSphere(explosionPos, radius, Engine::Physics::kAllLayers, Engine::QueryTriggerInteraction::Collide);
    // Held as handles so that a collider destroyed during the loop reads as null and is skipped.
    std::vector<Engine::Handle<Engine::Collider>> colliders(found.begin(), found.end());
    std::vector<Engine::Handle<Engine::GameObject>> thrown;
    for (const auto& handle : colliders) {
        Engine::Collider* collider = handle.Get();
        if (collider == nullptr) continue;
        // Arrows lying in the blast lose their collider and are not thrown.
        if (collider->gameObject().CompareTag("As_Arrow")) {
            collider->SetEnabled(false);
            continue;
        }
        collider->SetIsTrigger(false);
        Engine::Rigidbody* body = collider->attachedRigidbody();
        if (body != nullptr && !body->gameObject().CompareTag("Player")) {
            CombatScene::MoveUnderLevel(body->gameObject());
            // Must come before the force, which has no effect on a kinematic body.
            body->SetIsKinematic(false);
            body->AddExplosionForce(explosionPower, explosionPos, radiusexp, 100.0f);
            thrown.emplace_back(&body->gameObject());
        }
        if (line) line->SetOutlineWidth(0.0f);
    }
    if (line) line->SetOutlineWidth(0.0f);
    for (const auto& object : thrown) {
        if (object) Engine::Destroy(object.Get(), kThrownLifeSec);
    }
    AddAudio(hit.point, 0);
    Engine::GameObject* hitObject = HitObject(hit);
    Engine::Log::Info("bonus hit" + (hitObject != nullptr ? hitObject->Tag() : std::string()));
    // Calls ArrowHit rather than the base OnHit, so the arrow sticks even at a hitcount of 2 or
    // more and the base hit effects are not spawned.
    ArrowHit(hit, bullet, nullptr);
}

void Hit_Bonus::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& entering = other.gameObject();
    if (!entering.CompareTag("SmashSide")) return;
    // `effectState` limits the smoke to one. The damage below has no such limit and is applied
    // again on each "SmashSide" entry.
    if (smokeEffect && !effectState) {
        Engine::GameObject* smoke = Engine::Instantiate(smokeEffect, explosionPos, glm::quat(1, 0, 0, 0), &transform());
        if (smoke != nullptr) {
            // The smoke is created as a child so that `effectPos` can be read relative to the
            // zone, then detached. For an unrotated, unscaled zone at (5, 0, 2), an offset of (0,
            // 1, 0) puts it at (5, 1, 2).
            smoke->transform().SetLocalPosition(effectPos);
            smoke->transform().SetParent(nullptr, true);
            Engine::Destroy(smoke, kSmokeLifeSec);
        }
        effectState = true;
    }
    // The crush area is twice as wide as the blast: a radius of 3 searches 6 units around
    // `enemyPos`.
    const std::vector<Engine::Collider*> found = Engine::Physics::OverlapSphere(enemyPos, 2.0f * radius, Engine::Physics::kAllLayers, Engine::QueryTriggerInteraction::Collide);
    std::vector<Engine::Handle<Engine::Collider>> colliders(found.begin(), found.end());
    for (const auto& handle : colliders) {
        Engine::Collider* collider = handle.Get();
        if (collider == nullptr) continue;
        // Looks on the collider's own object only, so a collider on a child of the damage holder
        // does not count.
        if (auto* damageManager = collider->gameObject().GetComponent<DamageManager>())
            damageManager->ApplyDamage(kCrushDamage, glm::vec3(0, -1, 0), &gameObject(), 0.0f);
    }
    for (Engine::Rigidbody* body : entering.GetComponentsInChildren<Engine::Rigidbody>(true)) body->SetIsKinematic(false);
    Managers::VibrationManager::VibrateHigh(CorvaneGames::VibrationModule::VibrationPreset::Success);
    // When the entering object has a DamageManager itself, the zone's collider is switched off,
    // which ends its part in further triggers and hits.
    if (entering.GetComponent<DamageManager>() != nullptr) {
        if (auto* own = gameObject().GetComponent<Engine::Collider>()) own->SetEnabled(false);
    }
}
