/*
 * Builds the readable text of a catalogue entry and of an ad-unlock step, filling numbered
 * placeholders in argument order.
 */
#include "game/flow/economy/ShopItemModel.h"

#include "engine/assets/EnumTraits.h"
#include "engine/util/Format.h"
#include "game/flow/economy/LockShopItemwAdsModel.h"

namespace Models {

std::string ShopItemModel::ToString() const {
    // An entry without an item prints an empty id, and the category prints as its name, such as
    // Bow, not as a number.
    return Engine::Format("ShopItemModel(item: {0}; cost: {1}; rewardAdCount: {2}; showLevelId: {3}; order: {4}; "
                          "category: {5})",
                          item != nullptr ? item->Id() : std::string(), cost, rewardAdCount, showLevelId, order,
                          std::string(Engine::EnumName(category)));
}

std::string LockShopItemwAdsModel::ToString() const {
    return Engine::Format("LockShopItemwAdsModel(itemId: {0}; isUnlockable: {1}; isUnlocked: {2}; "
                          "unlockAdCount: {3}; currentAdCount: {4})",
                          itemId, isUnlockable, isUnlocked, unlockAdCount, currentAdCount);
}

}  // namespace Models
