#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/effects/Outline.h"
#include "game/combat/hits/AsBulletHiter.h"

// A bonus object: its parts are blown away, and its falling part crushes the enemies near it.
class Hit_Bonus : public AsBulletHiter {
    ENGINE_COMPONENT(Hit_Bonus)

public:
    static constexpr int kCrushDamage = 2000;

    float explosionPower = 0.0f;
    float radius = 0.0f;
    float radiusexp = 0.0f;
    // Centre of the blast (world); zero means the zone's position.
    glm::vec3 explosionPos{0.0f};
    // Centre (world) of the crush area, radius 2 * radius.
    glm::vec3 enemyPos{0.0f};
    Prefab smokeEffect;
    // The smoke's position relative to the zone.
    glm::vec3 effectPos{0.0f};
    Engine::Handle<Engine::Outline> line;
    bool effectState = false;

    static void DescribeFields(Engine::FieldTableBuilder<Hit_Bonus>& t);

    void OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) override;

protected:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};
