#pragma once

#include <cstdint>
#include <memory>

#include "framework/inventory/Item.h"

namespace CorvaneGames::Pellmark {

// One owned item in memory: its quantity and its definition from the item table.
struct ItemEntry {
    int32_t quantity = 0;
    std::shared_ptr<Item> item;
};

}  // namespace CorvaneGames::Pellmark
