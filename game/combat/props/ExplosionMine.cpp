/*
 * Handles a prop that is set off by a bullet hit or the C key. Both routes meet in Explode, which
 * spawns the effects, switches the truck objects on and the closingObjects off, then wakes the
 * ragdolls. Their bodies are gathered in rigidbodys first and pushed in a separate pass.
 */
#include "game/combat/props/ExplosionMine.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/input/Input.h"

namespace {
// The comma expression runs Register during static initialisation and yields true only to give the
// constant a value.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ExplosionMine>(), true);
}

// rigidbodys is left out because Explode fills it at run time.
void ExplosionMine::DescribeFields(Engine::FieldTableBuilder<ExplosionMine>& t) {
    AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>());
    t.Field("explosionEffects", &ExplosionMine::explosionEffects);
    t.Field("explosionPos", &ExplosionMine::explosionPos);
    t.Field("ragdollObjects", &ExplosionMine::ragdollObjects);
    t.Field("closingObjects", &ExplosionMine::closingObjects);
    t.Field("truck", &ExplosionMine::truck);
}

void ExplosionMine::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    Explode();
    AsBulletHiter::OnHit(hit, bullet);
}

void ExplosionMine::Update() {
    if (Engine::Input::GetKeyDown("c")) Explode();
}

void ExplosionMine::Explode() {
    Engine::Transform* under = explosionPos.Get();
    for (const auto& effect : explosionEffects) {
        if (!effect) continue;
        if (Engine::GameObject* copy = Engine::Instantiate(effect, under))
            copy->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    for (const auto& object : truck) {
        if (object) object->SetActive(true);
    }
    for (const auto& object : closingObjects) {
        if (object) object->SetActive(false);
    }
    for (const auto& object : ragdollObjects) {
        if (!object) continue;
        // Activation and leaving kinematic mode come before the impulse, since a kinematic body
        // does not react to forces.
        object->SetActive(true);
        if (auto* own = object->GetComponent<Engine::Rigidbody>()) own->SetIsKinematic(false);
        for (Engine::Rigidbody* body : object->GetComponentsInChildren<Engine::Rigidbody>(true)) rigidbodys.emplace_back(body);
    }
    for (const auto& handle : rigidbodys) {
        Engine::Rigidbody* body = handle.Get();
        if (body == nullptr) continue;
        // Only the X part of the body's forward steers the push: 0.5 gives (15, 15, 0) and -1
        // gives (-30, 15, 0).
        body->AddForce(glm::vec3(30.0f * body->transform().forward().x, 15.0f, 0.0f), Engine::ForceMode::Impulse);
    }
}
