#pragma once

#include "game/combat/hits/AsBulletHiter.h"

// A rope or line: releases what hangs on it.
class Hit_Line : public AsBulletHiter {
    ENGINE_COMPONENT(Hit_Line)

public:
    static void DescribeFields(Engine::FieldTableBuilder<Hit_Line>& t);

    void OnHit(const Engine::RaycastHit& hit, AsBullet& bullet) override;
};
