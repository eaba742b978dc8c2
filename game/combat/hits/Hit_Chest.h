/*
 * Specialises the base hit zone through two overrides: Awake finds the animator, and OnHit pays
 * and opens.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "game/combat/hits/AsBulletHiter.h"

// A treasure chest: 250 coins, and it opens.
class Hit_Chest : public AsBulletHiter {
    ENGINE_COMPONENT(Hit_Chest)

public:
    static constexpr int kChestCoins = 250;

    // May stay empty; OnHit then pays without an animation.
    Engine::Handle<Engine::Animator> chestAnim;

    static void DescribeFields(Engine::FieldTableBuilder<Hit_Chest>& t);

    void OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) override;

protected:
    void Awake() override;
};
