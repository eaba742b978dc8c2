#pragma once

#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

// Poses a friendly figure in one animation state.
class AllyAnimation : public Engine::Behaviour {
    ENGINE_COMPONENT(AllyAnimation)

public:
    std::string AnimName;

    static void DescribeFields(Engine::FieldTableBuilder<AllyAnimation>& t);

protected:
    void Start() override;
};
