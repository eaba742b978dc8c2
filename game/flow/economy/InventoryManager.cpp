/*
 * Forwards item and coin calls to the static Fendrel inventory, adding small guards such as
 * skipping a zero quantity or an item that is not owned. Coin calls are the same operations with
 * the id fixed to kCoinId, so coins can also be reached through the item methods. Initialize tops
 * up the coins from PlayerData.
 */
#include "game/flow/economy/InventoryManager.h"

#include <cstdlib>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "framework/inventory/Fendrel.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/PlayerData.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<InventoryManager>(), true);

using CorvaneGames::Pellmark::Fendrel;

constexpr const char* kCoinId = GameManager::CoinKey;

}  // namespace

void InventoryManager::DescribeFields(Engine::FieldTableBuilder<InventoryManager>& t) {
    t.Field("items", &InventoryManager::items);
}

void InventoryManager::OldCoinsToFendrel() {
    // The test is on the balance, not on a flag: a player who spent every coin gets the legacy count again.
    if (Fendrel::HasItem(kCoinId))
        return;
    Fendrel::AddItem(kCoinId, Models::PlayerData::Coin());
}

// Can be called again without doubling coins: with none owned and 300 in PlayerData the first call
// adds 300, and a later one returns early while coins are owned.
void InventoryManager::Initialize() {
    OldCoinsToFendrel();
}

std::shared_ptr<CorvaneGames::Pellmark::Item> InventoryManager::GetItemData(std::string_view itemId) const {
    if (!Fendrel::HasItem(itemId))
        return nullptr;
    for (const CorvaneGames::Pellmark::ItemEntry& entry : Fendrel::GetEntries()) {
        // Entries may carry no item, so the pointer is tested before its id; an owned id can
        // therefore still end in the null below.
        if (entry.item != nullptr && entry.item->Id() == itemId)
            return entry.item;
    }
    return nullptr;
}

void InventoryManager::AddItem(const std::string& itemId, int quantity) {
    if (quantity == 0)
        return;
    Fendrel::AddItem(itemId, quantity);
}

bool InventoryManager::AddItemIfNotExist(const std::string& itemId) {
    if (Fendrel::HasItem(itemId))
        return false;
    Fendrel::AddItem(itemId, 1);
    return true;
}

int InventoryManager::GetQuantity(std::string_view itemId) const {
    return Fendrel::GetOwnedQuantity(itemId);
}

bool InventoryManager::CheckInventory(std::string_view itemId) const {
    return Fendrel::HasItem(itemId);
}

int InventoryManager::RemoveItem(const std::string& itemId, int quantity) {
    if (Fendrel::HasItem(itemId))
        Fendrel::RemoveItem(itemId, quantity);
    // The result is not the number removed; compare GetQuantity before and after to learn that.
    return 0;
}

void InventoryManager::AddCoin(int quantity) {
    Fendrel::AddItem(kCoinId, quantity);
}

// Unlike RemoveItem, this does not test ownership first and leaves the case of no coins to the
// inventory.
void InventoryManager::RemoveCoin(int quantity) {
    Fendrel::RemoveItem(kCoinId, quantity);
}

int InventoryManager::GetCoin() const {
    return Fendrel::GetOwnedQuantity(kCoinId);
}

}  // namespace Managers
