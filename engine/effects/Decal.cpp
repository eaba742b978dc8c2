/*
 * Registers the decal component during static initialisation and lists its three data fields by
 * name for the field table.
 */
#include "engine/effects/Decal.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<Decal>(), true);
}  // namespace

void Decal::DescribeFields(FieldTableBuilder<Decal>& t) {
    t.Field("material", &Decal::material);
    t.Field("size", &Decal::size);
    t.Field("fadeFactor", &Decal::fadeFactor);
}

}  // namespace Engine
