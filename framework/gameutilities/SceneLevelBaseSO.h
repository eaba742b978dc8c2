#pragma once

#include "framework/gameutilities/LevelBaseSO.h"
#include "framework/gameutilities/SceneLevelBase.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// An asset holding one scene level ({"type": "SceneLevelBaseSO", "fields": {"Level": {"_sceneIndex": 2}}}).
class SceneLevelBaseSO : public LevelBaseSO<SceneLevelBase> {
    ENGINE_ASSET(SceneLevelBaseSO)
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
