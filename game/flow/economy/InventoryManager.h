#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/FieldTableBuilder.h"
#include "framework/inventory/InventoryPayload.h"
#include "framework/inventory/Item.h"
#include "game/flow/services/SingletonBehaviour.h"
#include "game/flow/economy/ItemData.h"

namespace Managers {

// The game's facade over the inventory: items by id, and coins as the quantity of the game's coin item
// (GameManager::CoinKey). It holds no state: every answer comes from the inventory, which ignores adds of ids
// missing from its item table and answers "not owned" and 0 while it is not ready.
class InventoryManager : public Utilities::SingletonBehaviour<InventoryManager> {
    ENGINE_COMPONENT(InventoryManager)

public:
    // Editor data; no operation reads them.
    std::map<std::string, std::shared_ptr<Models::ItemData>> items;
    CorvaneGames::Pellmark::InventoryPayload inventory;

    static void DescribeFields(Engine::FieldTableBuilder<InventoryManager>& t);

    // Coin top-up at each main-scene start: while no coins are owned, adds the legacy stored count.
    void OldCoinsToFendrel();
    void Initialize();

    // None when not owned; else the item of the first owned entry with that id.
    std::shared_ptr<CorvaneGames::Pellmark::Item> GetItemData(std::string_view itemId) const;
    // Nothing for 0; any other quantity (a negative one too) goes to the inventory.
    void AddItem(const std::string& itemId, int quantity);
    // False when owned; otherwise adds 1 and answers true (also when the inventory ignored the add).
    bool AddItemIfNotExist(const std::string& itemId);
    int GetQuantity(std::string_view itemId) const;
    bool CheckInventory(std::string_view itemId) const;
    // Removes when owned; always answers 0.
    int RemoveItem(const std::string& itemId, int quantity);
    void AddCoin(int quantity);
    // Lowers by the magnitude, not below 0.
    void RemoveCoin(int quantity);
    int GetCoin() const;
};

}  // namespace Managers
