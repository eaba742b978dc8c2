/*
 * Binds the physics settings to their serialized field names and supplies layer name lists with
 * one slot per layer.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"

namespace Engine {

void PhysicsSettings::DescribeFields(FieldTableBuilder<PhysicsSettings>& t) {
    t.Field("layers", &PhysicsSettings::layers);
    t.Field("gravity", &PhysicsSettings::gravity);
    t.Field("queriesHitTriggers", &PhysicsSettings::queriesHitTriggers);
    t.Field("autoSimulation", &PhysicsSettings::autoSimulation);
}

std::vector<std::string> PhysicsSettings::BuiltInLayers() {
    // Slots not assigned below, such as 3, stay empty strings, which mark unnamed layers.
    std::vector<std::string> names(LayerMask::kLayerCount);
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::vector<std::string> PhysicsSettings::NormalizedLayers() const {
    // Works on a copy, so the asset's own list keeps its length.
    std::vector<std::string> names = layers;
    if (names.size() > static_cast<size_t>(LayerMask::kLayerCount)) {
        Log::Error("PhysicsSettings: " + std::to_string(names.size()) + " layer names given, only " +
                   std::to_string(LayerMask::kLayerCount) + " layers exist; the rest are ignored");
    }
    // Cuts and pads in one step: 40 names lose the last 8, and 3 names gain 29 empty ones.
    names.resize(LayerMask::kLayerCount);
    return names;
}

}  // namespace Engine
