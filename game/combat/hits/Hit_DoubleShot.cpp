/*
 * Registers the component type and forwards its field table to the base, since it adds no fields.
 */
#include "game/combat/hits/Hit_DoubleShot.h"

#include "engine/assets/ComponentRegistry.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_DoubleShot>(), true);
}

void Hit_DoubleShot::DescribeFields(Engine::FieldTableBuilder<Hit_DoubleShot>& t) { AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>()); }
