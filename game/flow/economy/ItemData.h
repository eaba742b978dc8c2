#pragma once

#include <string>
#include <vector>

#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "framework/inventory/Item.h"

namespace Models {

// How the shop offers an item.
enum class Type : int32_t {
    gameItem = 0,  // bought with coins
    adItem = 2,    // also unlockable by watching rewarded videos
};

}  // namespace Models

template <>
struct Engine::EnumTraits<Models::Type> {
    static constexpr EnumEntry<Models::Type> kEntries[] = {{Models::Type::gameItem, "gameItem"},
                                                           {Models::Type::adItem, "adItem"}};
};

namespace Models {

// The game's item definition: an inventory item with what the shop needs to offer it. Assets under
// "Items/" name their kind ("WeaponItem", "ArmorItem", "ArrowItem", "CoinItem") and list these fields
// after the inventory item's.
class ItemData : public CorvaneGames::Pellmark::Item {
    ENGINE_ASSET(ItemData)

public:
    Type itemType = Type::gameItem;
    // For an item unlocked by rewarded videos: the number of videos needed.
    int rewardValue = 0;
    // Sprite name of the item's picture in the shop list.
    std::string thumbnail;
    // Run-time flag (never stored): cleared for every catalogue entry when the shop starts and set by the shop
    // screen for the entries it offers. The shop's cost check and preview require it.
    bool CanBuy = false;

    static void DescribeFields(Engine::FieldTableBuilder<ItemData>& t) {
        Item::DescribeFields(t.Base<Item>());
        t.Field("itemType", &ItemData::itemType);
        t.Field("rewardValue", &ItemData::rewardValue);
        t.Field("thumbnail", &ItemData::thumbnail);
    }
};

}  // namespace Models

