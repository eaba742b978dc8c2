#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

// The arrow's spinning child: turns about its own axes by `speed` degrees every frame (per frame, not
// scaled by time).
class AsRotation : public Engine::Behaviour {
    ENGINE_COMPONENT(AsRotation)

public:
    glm::vec3 speed{0.0f};

    static void DescribeFields(Engine::FieldTableBuilder<AsRotation>& t);

protected:
    void Update() override;
};
