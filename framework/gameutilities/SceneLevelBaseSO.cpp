/*
 * Makes the scene level asset type known to the asset registry while static objects are
 * initialised.
 */
#include "framework/gameutilities/SceneLevelBaseSO.h"

#include "engine/assets/AssetRegistry.h"

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<SceneLevelBaseSO>(), true);

}  // namespace

}  // namespace CorvaneGames::Pellmark::GameUtilities
