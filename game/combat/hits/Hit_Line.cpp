/*
 * Sets the struck object loose before the base hit handling runs: its rigid body becomes dynamic
 * and its animator stops.
 */
#include "game/combat/hits/Hit_Line.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_Line>(), true);
}

void Hit_Line::DescribeFields(Engine::FieldTableBuilder<Hit_Line>& t) { AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>()); }

void Hit_Line::OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) {
    if (hit.collider != nullptr) {
        Engine::GameObject& struck = hit.collider->gameObject();
        // Body and animator come from the object that owns the struck collider, which need not be
        // this one.
        if (auto* body = struck.GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(false);
        if (auto* struckAnimator = struck.GetComponent<Engine::Animator>()) {
            // This object's animator is stopped only when the struck object has one too.
            if (auto* own = gameObject().GetComponent<Engine::Animator>()) own->SetEnabled(false);
            struckAnimator->SetEnabled(false);
        }
    }
    AsBulletHiter::OnHit(hit, bullet);
}
