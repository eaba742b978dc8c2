/*
 * Names the shop's pages and gives each a text form, which ShopItemModel's ToString prints. Arrow,
 * Armor and Bow each have a stored selection in ShopManager; Coin has none.
 */
#pragma once

#include <cstdint>

#include "engine/assets/EnumTraits.h"

namespace Models {

// The shop's pages.
enum class ShopItemCategory : int32_t { Arrow = 0, Armor = 1, Bow = 2, Coin = 3 };

}  // namespace Models

template <>
struct Engine::EnumTraits<Models::ShopItemCategory> {
    // A new page needs its own row here to have a name.
    static constexpr EnumEntry<Models::ShopItemCategory> kEntries[] = {{Models::ShopItemCategory::Arrow, "Arrow"},
                                                                       {Models::ShopItemCategory::Armor, "Armor"},
                                                                       {Models::ShopItemCategory::Bow, "Bow"},
                                                                       {Models::ShopItemCategory::Coin, "Coin"}};
};
