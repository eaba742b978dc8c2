#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CorvaneGames::Pellmark {

// One owned item as the inventory stores it.
struct InventoryEntry {
    std::string itemId;
    int32_t quantity = 0;

    // "item: {0}; quantity: {1}"
    std::string ToString() const;

    friend bool operator==(const InventoryEntry&, const InventoryEntry&) = default;
};

// The inventory's stored form under the key "inventory": one entry per owned item, in inventory order.
struct InventoryPayload {
    std::vector<InventoryEntry> items;

    friend bool operator==(const InventoryPayload&, const InventoryPayload&) = default;
};

}  // namespace CorvaneGames::Pellmark
