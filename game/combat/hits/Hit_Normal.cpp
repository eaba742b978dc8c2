/*
 * Makes the type known to the component registry; its field table is the base class's alone.
 */
#include "game/combat/hits/Hit_Normal.h"

#include "engine/assets/ComponentRegistry.h"

namespace {
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Hit_Normal>(), true);
}

void Hit_Normal::DescribeFields(Engine::FieldTableBuilder<Hit_Normal>& t) { AsBulletHiter::DescribeFields(t.Base<AsBulletHiter>()); }
