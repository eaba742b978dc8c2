#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/Asset.h"

namespace Engine {

// The project's physics settings, loaded by the runtime's default world from "Settings/Physics".
class PhysicsSettings : public Asset {
    ENGINE_ASSET(PhysicsSettings)

public:
    static constexpr const char* kResourcePath = "Settings/Physics";

    // Names of the 32 layers by index ("" for an unnamed layer).
    std::vector<std::string> layers = BuiltInLayers();
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    // What QueryTriggerInteraction::UseGlobal means: whether queries report trigger colliders.
    bool queriesHitTriggers = false;
    // Whether the default world steps in every fixed step of the frame loop.
    bool autoSimulation = true;

    static void DescribeFields(FieldTableBuilder<PhysicsSettings>& t);

    // The engine's own layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static std::vector<std::string> BuiltInLayers();
    // Exactly 32 names: a longer list is cut (logged as an error), a shorter one padded with "".
    std::vector<std::string> NormalizedLayers() const;
};

}  // namespace Engine
