#pragma once

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "game/combat/player/Gun.h"

// The bow actually used: its cycle drives an animator with the triggers "Bolt", "Reload" and "Shoot", and
// it loads the arrow count when it starts.
class GunAnimator : public Gun {
    ENGINE_COMPONENT(GunAnimator)

public:
    Engine::Handle<Engine::Animator> animator;
    glm::vec3 bulletRot{0.0f};

    static void DescribeFields(Engine::FieldTableBuilder<GunAnimator>& t);

    void UpdateGun() override;
    void ShootAnimation() override;

protected:
    void Start() override;
    void OnEnable() override;
};
