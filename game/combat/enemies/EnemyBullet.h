#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"

// An enemy projectile: casts along its velocity every frame and damages what it meets.
class EnemyBullet : public Engine::Behaviour {
    ENGINE_COMPONENT(EnemyBullet)

public:
    static constexpr int kDamage = 10;
    static constexpr float kRayLength = 1000.0f;

    float Raysize = 3.0f;
    Engine::Handle<Engine::Rigidbody> rigidBody;
    glm::vec3 startPosition{0.0f};
    std::shared_ptr<Engine::ObjectTemplate> GroundHitFX;
    std::shared_ptr<Engine::ObjectTemplate> BodyHitFX;

    static void DescribeFields(Engine::FieldTableBuilder<EnemyBullet>& t);

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Cast();

    // Struck the player: removed at the end of the frame, it hits nothing more.
    bool spent_ = false;
};
