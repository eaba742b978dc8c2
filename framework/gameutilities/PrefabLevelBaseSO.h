#pragma once

#include "framework/gameutilities/LevelBaseSO.h"
#include "framework/gameutilities/PrefabLevelBase.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// An asset holding one template level ({"type": "PrefabLevelBaseSO", "fields": {"Level": {"_levelPrefab":
// ...}}}).
class PrefabLevelBaseSO : public LevelBaseSO<PrefabLevelBase> {
    ENGINE_ASSET(PrefabLevelBaseSO)
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
