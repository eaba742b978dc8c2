/*
 * Registers the environment component and binds its wind vector to the field name "WindSpeed".
 */
#include "game/combat/arrow/AsEnvironment.h"

#include "engine/assets/ComponentRegistry.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<AsEnvironment>(), true);
}

void AsEnvironment::DescribeFields(Engine::FieldTableBuilder<AsEnvironment>& t) {
    t.Field("WindSpeed", &AsEnvironment::WindSpeed);
}
