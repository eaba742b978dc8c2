#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"

// An obstacle that drops when its damage holder runs out of hit points.
class FallingObstacles : public Engine::Behaviour {
    ENGINE_COMPONENT(FallingObstacles)

public:
    Engine::Handle<Engine::Rigidbody> fallingBody;

    static void DescribeFields(Engine::FieldTableBuilder<FallingObstacles>& t);

    void TakeDamage();

protected:
    void Start() override;
};
