/*
 * Turns a hit into a blast around the zone: nearby colliders become solid, their bodies are
 * detached, pushed and scheduled for removal, and then the base handling runs. The blast comes
 * first, so it also happens when the base OnHit returns early for a double kill.
 */
#include "game/combat/hits/Hit_Barrier.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_Barrier>(), true);
constexpr float kThrownLifeSec = 5.0f;
}  // namespace

void Hit_Barrier::DescribeFields(Engine::FieldTableBuilder<Hit_Barrier>& t) {
    AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>());
    t.Field("explosionPower", &Hit_Barrier::explosionPower);
    t.Field("radius", &Hit_Barrier::radius);
    t.Field("radiusexp", &Hit_Barrier::radiusexp);
}

void Hit_Barrier::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    const glm::vec3 centre = transform().position();
    const std::vector<Engine::Collider*> found = Engine::Physics::OverlapSphere(centre, radius, Engine::Physics::kAllLayers, Engine::QueryTriggerInteraction::Collide);
    // Handles replace the raw pointers so that a collider destroyed while the loop runs is skipped
    // instead of dereferenced.
    std::vector<Engine::Handle<Engine::Collider>> colliders(found.begin(), found.end());
    std::vector<Engine::Handle<Engine::GameObject>> thrown;
    for (const auto& handle : colliders) {
        Engine::Collider* collider = handle.Get();
        if (collider == nullptr) continue;
        collider->SetIsTrigger(false);
        Engine::Rigidbody* body = collider->attachedRigidbody();
        // Bodies tagged "Player" are neither thrown nor destroyed, though their colliders have
        // already been made solid above.
        if (body == nullptr || body->gameObject().CompareTag("Player")) continue;
        body->transform().SetParent(nullptr, true);
        // A kinematic body ignores forces, so this must precede the explosion force.
        body->SetIsKinematic(false);
        body->AddExplosionForce(explosionPower, centre, radiusexp, 100.0f);
        thrown.emplace_back(&body->gameObject());
    }
    if (hit.collider != nullptr) hit.collider->gameObject().SetTag("Unhittable");
    for (const auto& object : thrown) {
        if (object) Engine::Destroy(object.Get(), kThrownLifeSec);
    }
    AddAudio(hit.point, 0);
    AsBulletHiter::OnHit(hit, bullet);
}
