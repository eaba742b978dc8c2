/*
 * Declares a zone that throws nearby bodies when hit; `radius` selects the colliders, while
 * `radiusexp` is passed to the explosion force.
 */
#pragma once

#include "game/combat/hits/AsBulletHiter.h"

// A barrier: its parts are blown away.
class Hit_Barrier : public AsBulletHiter {
    ENGINE_COMPONENT(Hit_Barrier)

public:
    float explosionPower = 0.0f;
    float radius = 0.0f;
    float radiusexp = 0.0f;

    static void DescribeFields(Engine::FieldTableBuilder<Hit_Barrier>& t);

    void OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) override;
};
