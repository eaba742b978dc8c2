/*
 * Turns the object a little each frame; a collision zeroes all three speeds, after which Update
 * goes on with a zero rotation.
 */
#include "game/combat/props/Rotator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Rotator>(), true);
}

void Rotator::DescribeFields(Engine::FieldTableBuilder<Rotator>& t) {
    t.Field("currRotSpeedX", &Rotator::currRotSpeedX);
    t.Field("currRotSpeedY", &Rotator::currRotSpeedY);
    t.Field("currRotSpeedZ", &Rotator::currRotSpeedZ);
}

void Rotator::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
    // second over 0.02 s turns 1.8 degrees.
    transform().Rotate(glm::vec3(currRotSpeedX, currRotSpeedY, currRotSpeedZ) * Engine::Time::DeltaTime());
}

void Rotator::OnCollisionEnter(const Engine::Collision&) {
    currRotSpeedX = 0.0f;
    currRotSpeedY = 0.0f;
    currRotSpeedZ = 0.0f;
}
