#pragma once

#include "game/combat/hits/AsBulletHiter.h"

// A zone with the base hit handling unchanged.
class Hit_Normal : public AsBulletHiter {
    ENGINE_COMPONENT(Hit_Normal)

public:
    static void DescribeFields(Engine::FieldTableBuilder<Hit_Normal>& t);
};
