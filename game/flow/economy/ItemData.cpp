#include "game/flow/economy/ItemData.h"

#include "engine/assets/AssetRegistry.h"
#include "game/flow/economy/ArmorItem.h"
#include "game/flow/economy/ArrowItem.h"
#include "game/flow/economy/CoinItem.h"
#include "game/flow/economy/WeaponItem.h"

namespace Models {
namespace {

// Item assets name their kind; each kind is registered once for the whole game.
[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<ItemData>(),
                                           Engine::AssetRegistry::Register<WeaponItem>(),
                                           Engine::AssetRegistry::Register<ArmorItem>(),
                                           Engine::AssetRegistry::Register<ArrowItem>(),
                                           Engine::AssetRegistry::Register<CoinItem>(), true);

}  // namespace
}  // namespace Models
