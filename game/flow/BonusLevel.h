#pragma once

#include "game/flow/LevelBehaviour.h"

namespace Controller {

// A bonus level's root; behaves exactly as LevelBehaviour.
class BonusLevel : public Behaviours::LevelBehaviour {
    ENGINE_COMPONENT(BonusLevel)
};

}  // namespace Controller
