#include "game/flow/economy/LootBoxData.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/economy/ShopManager.h"

namespace Models {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<ArmorLootBox>(),
                                           Engine::AssetRegistry::Register<WeaponLootBox>(),
                                           Engine::AssetRegistry::Register<CoinLootBox>(), true);

// Grants the item unless owned; then equips it when it is a shop entry. Answers whether it was a shop entry.
bool GrantAndEquip(const std::string& itemId, int quantity) {
    Managers::InventoryManager* inventory = Managers::InventoryManager::Instance();
    if (inventory == nullptr)
        return true;
    // An owned reward gives nothing and is not equipped again.
    if (inventory->GetQuantity(itemId) > 0)
        return true;
    inventory->AddItem(itemId, quantity);
    Managers::ShopManager* shop = Managers::ShopManager::Instance();
    Managers::ShopManager::EntryPtr entry = shop != nullptr ? shop->Find(itemId) : nullptr;
    if (entry == nullptr)
        return false;
    shop->SetSelected(entry->category, itemId);
    return true;
}

}  // namespace

void ArmorLootBox::Claim(const std::string& itemId) {
    if (!GrantAndEquip(itemId, quantity))
        Engine::Log::Error("Item with id \"" + itemId + "\" cannot be selected because it is not a shop item!");
}

void WeaponLootBox::Claim(const std::string& itemId) {
    GrantAndEquip(itemId, quantity);
}

void CoinLootBox::Claim(const std::string& itemId) {
    Managers::InventoryManager* inventory = Managers::InventoryManager::Instance();
    if (inventory != nullptr && inventory->GetQuantity(itemId) <= 0)
        inventory->AddItem(itemId, quantity);
}

}  // namespace Models
