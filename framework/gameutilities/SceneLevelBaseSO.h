#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "framework/gameutilities/SceneLevelBase.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// An asset holding one scene level ({"type": "SceneLevelBaseSO", "fields": {"Level": {"_sceneIndex": 2}}}).
class SceneLevelBaseSO : public Engine::Asset {
    ENGINE_ASSET(SceneLevelBaseSO)

public:
    SceneLevelBase Level;

    static void DescribeFields(Engine::FieldTableBuilder<SceneLevelBaseSO>& t);
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
