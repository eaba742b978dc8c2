#pragma once

#include "game/combat/player/WPBehaviour.h"

// The level's path set-up as the level templates name it.
class WPController : public WPBehaviour {
    ENGINE_COMPONENT(WPController)

public:
    static void DescribeFields(Engine::FieldTableBuilder<WPController>& t);
};
