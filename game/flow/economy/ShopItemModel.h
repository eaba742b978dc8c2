#pragma once

#include <memory>
#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "game/flow/economy/ItemData.h"
#include "game/flow/economy/ShopItemCategory.h"

namespace Models {

// One catalogue entry. The shop keeps each entry once (shared by every list that holds it), so the run-time
// changes of rewardAdCount and showLevelId are seen everywhere; they start from the catalogue's values at
// each launch and are never stored.
class ShopItemModel {
public:
    ShopItemModel() = default;
    explicit ShopItemModel(std::shared_ptr<ItemData> offered) : item(std::move(offered)) {}

    const std::shared_ptr<ItemData>& Item() const { return item; }
    int Cost() const { return cost; }
    int RewardAdCount() const { return rewardAdCount; }
    void SetRewardAdCount(int value) { rewardAdCount = value; }
    int ShowLevelId() const { return showLevelId; }
    int Order() const { return order; }
    ShopItemCategory Category() const { return category; }

    // "ShopItemModel(item: {0}; cost: {1}; rewardAdCount: {2}; showLevelId: {3}; order: {4}; category: {5})"
    std::string ToString() const;

    std::shared_ptr<ItemData> item;
    int cost = 0;
    // Rewarded videos watched so far towards the item.
    int rewardAdCount = 0;
    // Level index (compared with the levels won) from which the entry is offered; 0 or less: from the start
    // and outside the ad-unlock chains. The shop screen sets it to 0 for every entry it shows as offered.
    int showLevelId = 0;
    // Position within its kind's list.
    int order = 0;
    ShopItemCategory category = ShopItemCategory::Arrow;

    static void DescribeFields(Engine::FieldTableBuilder<ShopItemModel>& t) {
        t.Field("item", &ShopItemModel::item);
        t.Field("cost", &ShopItemModel::cost);
        t.Field("rewardAdCount", &ShopItemModel::rewardAdCount);
        t.Field("showLevelId", &ShopItemModel::showLevelId);
        t.Field("order", &ShopItemModel::order);
        t.Field("category", &ShopItemModel::category);
    }
};

// One catalogue entry as written in the catalogue: [ {"key": "vq-Weapon-Hades", "value": {...}} ].
struct ShopEntry {
    std::string key;
    ShopItemModel value;

    static void DescribeFields(Engine::FieldTableBuilder<ShopEntry>& t) {
        t.Field("key", &ShopEntry::key);
        t.Field("value", &ShopEntry::value);
    }
};

}  // namespace Models
