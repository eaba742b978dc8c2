#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

// The scene's environment: the wind the arrows' path prediction adds.
class AsEnvironment : public Engine::Behaviour {
    ENGINE_COMPONENT(AsEnvironment)

public:
    glm::vec3 WindSpeed{0.0f};

    static void DescribeFields(Engine::FieldTableBuilder<AsEnvironment>& t);
};
