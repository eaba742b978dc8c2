#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "framework/gameutilities/PrefabLevelBase.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// An asset holding one template level ({"type": "PrefabLevelBaseSO", "fields": {"Level": {"_levelPrefab":
// ...}}}).
class PrefabLevelBaseSO : public Engine::Asset {
    ENGINE_ASSET(PrefabLevelBaseSO)

public:
    PrefabLevelBase Level;

    static void DescribeFields(Engine::FieldTableBuilder<PrefabLevelBaseSO>& t);
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
