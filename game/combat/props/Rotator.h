#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

// Spins a prop (degrees per second of game time) until its first contact.
class Rotator : public Engine::Behaviour {
    ENGINE_COMPONENT(Rotator)

public:
    float currRotSpeedX = 0.0f;
    float currRotSpeedY = 0.0f;
    float currRotSpeedZ = 0.0f;

    static void DescribeFields(Engine::FieldTableBuilder<Rotator>& t);

protected:
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
};
