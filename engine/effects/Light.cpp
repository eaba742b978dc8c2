/*
 * Registers Light with the component registry during static initialisation and lists, by name, the
 * member fields that the field table exposes for it.
 */
#include "engine/effects/Light.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<Light>(), true);
}  // namespace

void Light::DescribeFields(FieldTableBuilder<Light>& t) {
    t.Field("type", &Light::type);
    t.Field("intensity", &Light::intensity);
    t.Field("color", &Light::color);
    t.Field("range", &Light::range);
    t.Field("spotAngle", &Light::spotAngle);
}

}  // namespace Engine
