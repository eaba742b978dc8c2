#pragma once

#include <memory>
#include <string>

#include "game/flow/economy/ItemData.h"

namespace Models {

// One step of a page's ad-unlock chain (bows, armour, arrows): the level-gated entries in page order.
struct LockShopItemwAdsModel {
    std::string itemId;
    // This is the step the next qualifying win advances.
    bool isUnlockable = false;
    bool isUnlocked = false;
    std::shared_ptr<ItemData> item;
    int unlockAdCount = 0;
    int currentAdCount = 0;

    // "LockShopItemwAdsModel(itemId: {0}; isUnlockable: {1}; isUnlocked: {2}; unlockAdCount: {3};
    // currentAdCount: {4})"
    std::string ToString() const;
};

}  // namespace Models
