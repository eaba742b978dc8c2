#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

// Binds the scene's environment into the kit when it is created.
class AsHoldrakeManager : public Engine::Behaviour {
    ENGINE_COMPONENT(AsHoldrakeManager)

public:
    static void DescribeFields(Engine::FieldTableBuilder<AsHoldrakeManager>& t);

protected:
    void Awake() override;
};
