#include "framework/gameutilities/SceneLevelBaseSO.h"

#include "engine/assets/AssetRegistry.h"

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<SceneLevelBaseSO>(), true);

}  // namespace

void SceneLevelBaseSO::DescribeFields(Engine::FieldTableBuilder<SceneLevelBaseSO>& t) {
    t.Field("Level", &SceneLevelBaseSO::Level);
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
