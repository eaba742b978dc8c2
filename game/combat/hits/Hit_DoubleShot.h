#pragma once

#include "game/combat/hits/AsBulletHiter.h"

// A zone with the base hit handling unchanged.
class Hit_DoubleShot : public AsBulletHiter {
    ENGINE_COMPONENT(Hit_DoubleShot)

public:
    static void DescribeFields(Engine::FieldTableBuilder<Hit_DoubleShot>& t);
};
