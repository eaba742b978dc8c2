#pragma once

#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "game/flow/economy/ItemData.h"

namespace Models {

// A coin pack shown on the shop's coin page ("Game/Coin Item Data", default asset name "Coin").
class CoinItem : public ItemData {
    ENGINE_ASSET(CoinItem)

public:
    // The coins of the pack; the store's chest tells 10000, 25000, 50000 and 100000 apart.
    int Amount = 0;
    std::string itemRarity;

    static void DescribeFields(Engine::FieldTableBuilder<CoinItem>& t) {
        ItemData::DescribeFields(t.Base<ItemData>());
        t.Field("Amount", &CoinItem::Amount);
        t.Field("itemRarity", &CoinItem::itemRarity);
    }
};

}  // namespace Models
