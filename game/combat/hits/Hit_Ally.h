#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "game/combat/hits/AsBulletHiter.h"

// A hostage or ally: striking it loses the level ("Hostage Died").
class Hit_Ally : public AsBulletHiter {
    ENGINE_COMPONENT(Hit_Ally)

public:
    Engine::Handle<Engine::Animator> anim;

    static void DescribeFields(Engine::FieldTableBuilder<Hit_Ally>& t);

    void OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) override;

protected:
    void Start() override;
};
