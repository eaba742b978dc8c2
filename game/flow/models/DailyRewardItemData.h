#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "game/flow/economy/ItemData.h"

namespace Models {

// One day's gift: the item when one is set, else the coins.
class DailyRewardItemData : public Engine::Asset {
    ENGINE_ASSET(DailyRewardItemData)

public:
    std::shared_ptr<ItemData> rewardedItem;
    int coinReward = 0;

    static void DescribeFields(Engine::FieldTableBuilder<DailyRewardItemData>& t);
};

}  // namespace Models
