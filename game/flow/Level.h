#pragma once

#include "game/flow/LevelBehaviour.h"

namespace Controller {

// A regular level's root; behaves exactly as LevelBehaviour.
class Level : public Behaviours::LevelBehaviour {
    ENGINE_COMPONENT(Level)
};

}  // namespace Controller
