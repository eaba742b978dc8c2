#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "game/flow/economy/ShopItemModel.h"

namespace Models {

// The shop's catalogue as shipped ("Shop/ShopCatalogue"): the default ids and every entry, in catalogue
// order. A shop manager placed without entries of its own takes them from here when it wakes.
class ShopCatalogue : public Engine::Asset {
    ENGINE_ASSET(ShopCatalogue)

public:
    static constexpr const char* kResourcePath = "Shop/ShopCatalogue";

    std::string defaultWeaponId;
    std::string defaultArrowId;
    std::string defaultArmorId;
    std::string defaultBowId;
    std::string defaultCoinId;
    std::vector<ShopEntry> shopEntries;

    static void DescribeFields(Engine::FieldTableBuilder<ShopCatalogue>& t) {
        t.Field("defaultWeaponId", &ShopCatalogue::defaultWeaponId);
        t.Field("defaultArrowId", &ShopCatalogue::defaultArrowId);
        t.Field("defaultArmorId", &ShopCatalogue::defaultArmorId);
        t.Field("defaultBowId", &ShopCatalogue::defaultBowId);
        t.Field("defaultCoinId", &ShopCatalogue::defaultCoinId);
        t.Field("shopEntries", &ShopCatalogue::shopEntries);
    }
};

}  // namespace Models
