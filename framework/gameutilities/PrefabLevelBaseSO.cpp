/*
 * Registers the template level asset type during static initialisation; kRegistered exists only
 * for that side effect.
 */
#include "framework/gameutilities/PrefabLevelBaseSO.h"

#include "engine/assets/AssetRegistry.h"

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<PrefabLevelBaseSO>(), true);

}  // namespace

}  // namespace CorvaneGames::Pellmark::GameUtilities
