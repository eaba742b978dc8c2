/*
 * Registers the spin component, binds its speed by name and applies it once per Update.
 */
#include "game/combat/arrow/AsRotation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<AsRotation>(), true);
}

void AsRotation::DescribeFields(Engine::FieldTableBuilder<AsRotation>& t) { t.Field("speed", &AsRotation::speed); }

// A speed of 6 on one axis makes a full turn in 60 frames.
void AsRotation::Update() { transform().Rotate(speed); }
