#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Material.h"

namespace Engine {

// A mark projected onto the surfaces in front of it (along its forward axis), as recorded state: shown while
// enabled, `size` the projection box, `fadeFactor` its opacity (0..1).
class Decal final : public Behaviour {
    ENGINE_COMPONENT(Decal)

    std::shared_ptr<Material> material;
    glm::vec3 size{1.0f, 1.0f, 1.0f};
    float fadeFactor = 1.0f;

    static void DescribeFields(FieldTableBuilder<Decal>& t);
};

}  // namespace Engine
