/*
 * Builds a small economy out of written asset files and starts it in the same order as the game,
 * for the economy tests to derive from. SetUp() writes the items, the inventory's item table and
 * the shop catalogue but starts nothing, so a test can still replace an asset or set player data
 * first. StartInventory() brings up the inventory alone and StartEconomy() adds the coin top-up
 * and the shop. An id has to match in its item file, the item table and the catalogue for an item
 * to be both owned and sold.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "framework/inventory/Fendrel.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "game/flow/GameFlowTestFixture.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/economy/ShopManager.h"

namespace EconomyTesting {

// A small economy on its own assets:
//   coin   "vq-Player-Coin" (consumable, no cap)
//   bows   "vq-Weapon-Default" (offered from the start), "bow-a" (level 3), "bow-b" (level 5), "bow-c" (level 8)
//   armour "vq-Armor-Default", "armor-a" (level 2)
//   arrows "vq-Arrow-Default", "arrow-fire" (an ad item needing 3 videos, level 4)
//   coins  "coins-10k" (a 10000 pack)
// Start() starts the inventory as the loading scene does; Relaunch() is the next launch on the same data.
class EconomyFixture : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        // The inventory's store is enciphered with the shipped settings.
        std::ifstream shipped(std::string(QUIVER_SOURCE_DIR) + "/assets/Config/KelmoSettings.json");
        // The path is built from QUIVER_SOURCE_DIR, which the build has to define as a string.
        WriteAsset("Config/KelmoSettings", std::string(std::istreambuf_iterator<char>(shipped), {}));
        // The coin passes a maximum of 0, which stands for no cap, so balances such as 1000 are
        // possible. Bows, armour and arrows pass 1 and are not consumable: one can be owned, and
        // removing it has no effect.
        WriteItem("Coin", "Item", "vq-Player-Coin", true, 0, "");
        WriteItem("WeaponDefault", "WeaponItem", "vq-Weapon-Default", false, 1,
                  R"(, "gunStability": 2.5, "gunDamege": 70, "gunAmmo": 8, "bowProperty": [{"key": "Default",
                      "value": {"bowMesh": "BowDefaultMesh", "texture": "BowDefaultTex", "normalMap": "BowDefaultNrm"}}])");
        WriteItem("BowA", "WeaponItem", "bow-a", false, 1, R"(, "gunStability": 3.0, "gunDamege": 90, "gunAmmo": 10)");
        WriteItem("BowB", "WeaponItem", "bow-b", false, 1, R"(, "gunStability": 3.5, "gunDamege": 95, "gunAmmo": 8)");
        WriteItem("BowC", "WeaponItem", "bow-c", false, 1, R"(, "gunStability": 4.0, "gunDamege": 99, "gunAmmo": 12)");
        WriteItem("ArmorDefault", "ArmorItem", "vq-Armor-Default", false, 1,
                  R"(, "texture": "ArmorDefaultTex", "normalMap": "ArmorDefaultNrm")");
        WriteItem("ArmorA", "ArmorItem", "armor-a", false, 1, R"(, "texture": "ArmorATex", "normalMap": "ArmorANrm")");
        WriteItem("ArrowDefault", "ArrowItem", "vq-Arrow-Default", false, 1, "");
        // These extra fields turn the arrow into an ad item with a count of 3; the default arrow
        // above has neither field.
        WriteItem("ArrowFire", "ArrowItem", "arrow-fire", false, 1, R"(, "itemType": "adItem", "rewardValue": 3)");
        WriteItem("Coins10k", "CoinItem", "coins-10k", true, 0, R"(, "Amount": 10000)");
        // The keys are the ids under which the inventory knows an item, and the values are the
        // asset paths WriteItem() wrote to. An id left out here cannot be added, even if its item
        // file exists.
        WriteAsset("Config/FendrelConfig", R"({"type": "FendrelConfig", "fields": {"Enabled": true, "AutoSave": true,
            "itemDatabase": [
              {"key": "vq-Player-Coin", "value": "Items/Coin"},
              {"key": "vq-Weapon-Default", "value": "Items/WeaponDefault"},
              {"key": "bow-a", "value": "Items/BowA"}, {"key": "bow-b", "value": "Items/BowB"},
              {"key": "bow-c", "value": "Items/BowC"},
              {"key": "vq-Armor-Default", "value": "Items/ArmorDefault"}, {"key": "armor-a", "value": "Items/ArmorA"},
              {"key": "vq-Arrow-Default", "value": "Items/ArrowDefault"}, {"key": "arrow-fire", "value": "Items/ArrowFire"},
              {"key": "coins-10k", "value": "Items/Coins10k"}]}})");
        // The entries are not listed in shop order: "bow-b" comes before the default bow, though
        // its order value is 2 against 0. Sorting has to use the order field within a category,
        // not the position in this list.
        WriteCatalogue(R"(
            {"key": "coins-10k", "value": {"item": "Items/Coins10k", "cost": 0, "showLevelId": 0, "order": 0, "category": "Coin"}},
            {"key": "bow-b", "value": {"item": "Items/BowB", "cost": 900, "showLevelId": 5, "order": 2, "category": "Bow"}},
            {"key": "vq-Weapon-Default", "value": {"item": "Items/WeaponDefault", "cost": 0, "showLevelId": 0, "order": 0, "category": "Bow"}},
            {"key": "bow-a", "value": {"item": "Items/BowA", "cost": 500, "showLevelId": 3, "order": 1, "category": "Bow"}},
            {"key": "bow-c", "value": {"item": "Items/BowC", "cost": 1500, "showLevelId": 8, "order": 3, "category": "Bow"}},
            {"key": "vq-Armor-Default", "value": {"item": "Items/ArmorDefault", "cost": 0, "showLevelId": 0, "order": 0, "category": "Armor"}},
            {"key": "armor-a", "value": {"item": "Items/ArmorA", "cost": 300, "showLevelId": 2, "order": 1, "category": "Armor"}},
            {"key": "vq-Arrow-Default", "value": {"item": "Items/ArrowDefault", "cost": 0, "showLevelId": 0, "order": 0, "category": "Arrow"}},
            {"key": "arrow-fire", "value": {"item": "Items/ArrowFire", "cost": 700, "showLevelId": 4, "order": 1, "category": "Arrow"}})");
    }

    // Puts the item's JSON together from plain text without escaping, so the arguments must not
    // contain quotes. extraFields is added after maxQuantity as it stands and therefore has to
    // start with a comma, or be empty. The file name also supplies the title: "BowA" gives "BowA
    // title".
    void WriteItem(const std::string& file, const std::string& type, const std::string& id, bool consumable,
                   int maxQuantity, const std::string& extraFields) {
        WriteAsset("Items/" + file, R"({"type": ")" + type + R"(", "fields": {"id": ")" + id + R"(", "title": ")" +
                                        file + R"( title", "consumable": )" + (consumable ? "true" : "false") +
                                        R"(, "maxQuantity": )" + std::to_string(maxQuantity) + extraFields + "}}");
    }

    // Takes the entries as ready JSON, separated by commas and with none after the last. The
    // default ids can be replaced to try other catalogues, while the default coin pack stays
    // "coins-10k". Calling it again with the same asset path replaces the catalogue from SetUp(),
    // so do that before the economy starts.
    void WriteCatalogue(const std::string& entries, const std::string& defaultArrow = "vq-Arrow-Default",
                        const std::string& defaultArmor = "vq-Armor-Default",
                        const std::string& defaultBow = "vq-Weapon-Default") {
        WriteAsset("Shop/ShopCatalogue", R"({"type": "ShopCatalogue", "fields": {"defaultArrowId": ")" + defaultArrow +
                                             R"(", "defaultArmorId": ")" + defaultArmor + R"(", "defaultBowId": ")" +
                                             defaultBow + R"(", "defaultCoinId": "coins-10k", "shopEntries": [)" +
                                             entries + "]}}");
    }

    // The inventory as the loading scene starts it.
    void StartInventory() {
        CorvaneGames::Pellmark::GlobalEventsManager::Inject();
        CorvaneGames::Pellmark::Fendrel::Instance().Initialize();
    }

    // The main scene's economy start: the coin top-up, then the shop.
    void StartEconomy() {
        // The inventory has to come first, because a top-up made before it is ready is dropped and
        // the balance would stay at 0.
        StartInventory();
        Inventory().OldCoinsToFendrel();
        Shop().Initialize();
    }

    // Stored data such as the balance outlives the restart, but the inventory and the shop have to
    // be started again. The top-up runs again too, so a player left with no coins gets the legacy
    // count once more.
    void Relaunch() {
        Restart();
        StartEconomy();
    }

    // Both accessors ask for the instance on each call and keep no reference, so they can be used
    // on either side of a restart. They dereference the result directly and need the manager to
    // exist.
    static Managers::InventoryManager& Inventory() { return *Managers::InventoryManager::Instance(); }
    static Managers::ShopManager& Shop() { return *Managers::ShopManager::Instance(); }
};

}  // namespace EconomyTesting
