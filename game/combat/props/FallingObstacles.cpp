/*
 * Holds a body still by making it kinematic at Start and hands it to the physics simulation when
 * TakeDamage runs; without a body both do nothing.
 */
#include "game/combat/props/FallingObstacles.h"

#include "engine/assets/ComponentRegistry.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<FallingObstacles>(), true);
}

void FallingObstacles::DescribeFields(Engine::FieldTableBuilder<FallingObstacles>& t) {
    t.Field("fallingBody", &FallingObstacles::fallingBody);
}

void FallingObstacles::Start() {
    if (fallingBody) fallingBody->SetIsKinematic(true);
}

void FallingObstacles::TakeDamage() {
    if (fallingBody) fallingBody->SetIsKinematic(false);
}
