/*
 * Checks how the shop manager grants defaults, sorts its lists, takes coins and remembers
 * selections, using the small catalogue of the economy fixture. StartEconomy brings up the
 * inventory and the shop, and Relaunch starts them again on the stored data, which separates what
 * persists from what lives in memory. Selections and chain progress are held by PlayerData, coins
 * and owned items by the inventory, and the offer flag by the entry itself. A purchase therefore
 * touches several stores, and the tests check them one by one.
 */
#include "game/flow/economy/ShopManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/services/PlayerData.h"
#include "game/flow/economy/EconomyFixture.h"

namespace {

using Managers::ShopManager;
using Models::PlayerData;
using Models::ShopItemCategory;

class ShopManagerTest : public EconomyTesting::EconomyFixture {
protected:
    // Reducing a list to its ids lets one comparison cover both content and order, and a failure
    // prints readable names.
    static std::vector<std::string> Ids(const ShopManager::EntryList& list) {
        std::vector<std::string> ids;
        for (const auto& entry : list) ids.push_back(entry->item->Id());
        return ids;
    }
    // A trailing star marks the step that can be unlocked next, so "bow-b*" stands for bow-b with
    // isUnlockable set.
    static std::vector<std::string> ChainIds(const ShopManager::Chain& chain) {
        std::vector<std::string> ids;
        for (const auto& step : chain) ids.push_back(step.itemId + (step.isUnlockable ? "*" : ""));
        return ids;
    }
};

TEST_F(ShopManagerTest, FirstStartGrantsAndEquipsTheDefaults) {
    // Before the first start the stored id is spelled with underscores and matches no entry of
    // this catalogue; the start replaces it with the hyphenated one.
    EXPECT_EQ(PlayerData::SelectedArmor(), "vq_Armor_Default");
    std::vector<std::string> selected;
    // Subscribing has to come before StartEconomy, because the events of interest are raised
    // during the start.
    ShopManager::ItemSelected().Subscribe(
        {this, [&](ShopItemCategory, const std::string& id) { selected.push_back(id); }});
    StartEconomy();

    for (const char* id : {"vq-Arrow-Default", "vq-Weapon-Default", "vq-Armor-Default"})
        EXPECT_EQ(Inventory().GetQuantity(id), 1) << id;
    EXPECT_EQ(PlayerData::SelectedArmor(), "vq-Armor-Default");
    EXPECT_EQ(PlayerData::SelectedArrow(), "vq-Arrow-Default");
    EXPECT_EQ(PlayerData::SelectedGun(), "vq-Weapon-Default");
    // Stability, damage and ammo are set along with the selected bow; selecting bow-c in a later
    // test changes the ammo from 8 to 12.
    EXPECT_FLOAT_EQ(PlayerData::GunStability(), 2.5f);
    EXPECT_EQ(PlayerData::GunDamage(), 70);
    EXPECT_EQ(PlayerData::GunAmmo(), 8);
    EXPECT_EQ(selected, (std::vector<std::string>{"vq-Armor-Default", "vq-Weapon-Default"}))
        << "armour and bow raise ItemSelected; arrows and coin packs do not";
    EXPECT_EQ(Inventory().GetCoin(), 1000);
}

TEST_F(ShopManagerTest, LaterStartGrantsAndSelectsNothing) {
    StartEconomy();
    // Selecting does not require ownership: armor-a has not been bought or unlocked here.
    Shop().SetSelected(ShopItemCategory::Armor, "armor-a");
    Relaunch();
    EXPECT_EQ(PlayerData::SelectedArmor(), "armor-a");
    // A second grant at the relaunch would raise this quantity to 2.
    EXPECT_EQ(Inventory().GetQuantity("vq-Armor-Default"), 1);
}

TEST_F(ShopManagerTest, ListsFollowTheItemKindAndOrderAndEveryEntryIsClearedForBuying) {
    StartEconomy();
    EXPECT_EQ(Ids(Shop().weaponItemList), (std::vector<std::string>{"vq-Weapon-Default", "bow-a", "bow-b", "bow-c"}));
    EXPECT_EQ(Ids(Shop().armorItemList), (std::vector<std::string>{"vq-Armor-Default", "armor-a"}));
    EXPECT_EQ(Ids(Shop().arrowItemList), (std::vector<std::string>{"vq-Arrow-Default", "arrow-fire"}));
    EXPECT_EQ(Ids(Shop().coinItemList), (std::vector<std::string>{"coins-10k"}));
    for (const auto& entry : Shop().Search()) EXPECT_FALSE(entry->item->CanBuy) << entry->item->Id();
}

TEST_F(ShopManagerTest, ChainMarksTheStepAtTheStoredCount) {
    struct Case {
        int stored;
        std::vector<std::string> chain;
    };
    // The stored count is the index of the next step: 0 marks bow-a and 1 marks bow-b. A count of
    // 3 equals the chain's length and marks nothing, and a larger one such as 7 behaves the same.
    const Case cases[] = {{0, {"bow-a*", "bow-b", "bow-c"}},
                          {1, {"bow-a", "bow-b*", "bow-c"}},
                          {3, {"bow-a", "bow-b", "bow-c"}},
                          {7, {"bow-a", "bow-b", "bow-c"}}};
    for (const Case& c : cases) {
        PlayerData::SetWeaponUnlockedCount(c.stored);
        // Initialize runs once per case on the same manager, so it must rebuild the chain.
        // Appending would give six steps in the second case.
        Shop().Initialize();
        EXPECT_EQ(ChainIds(Shop().weaponLockedItemList), c.chain) << "stored count " << c.stored;
    }
    PlayerData::SetArmorUnlockedCount(0);
    Shop().Initialize();
    EXPECT_EQ(ChainIds(Shop().armorLockedItemList), (std::vector<std::string>{"armor-a*"}))
        << "entries offered from the start get no step";
}

TEST_F(ShopManagerTest, SearchOrdersByOfferLevelKeepingPageAndOrderForTies) {
    StartEconomy();
    // In a tie the bow page comes before the armour page, so armor-a ahead of bow-a shows that its
    // offer level is lower.
    EXPECT_EQ(Ids(Shop().Search()), (std::vector<std::string>{"vq-Weapon-Default", "vq-Armor-Default", "vq-Arrow-Default",
                                                              "coins-10k", "armor-a", "bow-a", "arrow-fire", "bow-b",
                                                              "bow-c"}));
    EXPECT_EQ(Ids(Shop().Search([](const Models::ShopItemModel& e) { return e.category == ShopItemCategory::Bow; })),
              (std::vector<std::string>{"vq-Weapon-Default", "bow-a", "bow-b", "bow-c"}));
}

TEST_F(ShopManagerTest, CostCheckNeedsTheOfferButBuyingDoesNot) {
    StartEconomy();
    EXPECT_FALSE(Shop().CanCoverCost("bow-a")) << "affordable but not offered";
    EXPECT_FALSE(Shop().CanCoverCost("no-such-id"));
    // Price and balance stay as they were, so the flag alone turns the answer from false to true.
    Shop().Find("bow-a")->item->CanBuy = true;
    EXPECT_TRUE(Shop().CanCoverCost("bow-a"));

    // The offer flag of bow-b is still false after the start, yet the purchase succeeds. It costs
    // 900, which leaves 100 of the 1000 coins.
    auto [ok, entry] = Shop().BuyItem("bow-b");
    EXPECT_TRUE(ok);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->item->Id(), "bow-b");
    EXPECT_EQ(Inventory().GetCoin(), 100);
    EXPECT_EQ(Inventory().GetQuantity("bow-b"), 0) << "buying takes the coins only";

    // bow-a costs 500 and 100 coins are left. A refused purchase returns false with a null entry
    // and leaves the balance alone, so callers must test the flag before using the entry.
    auto [poor, none] = Shop().BuyItem("bow-a");
    EXPECT_FALSE(poor);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(Inventory().GetCoin(), 100);
    EXPECT_FALSE(Shop().BuyItem("no-such-id").first);
}

TEST_F(ShopManagerTest, SelectedItemRepairsIdsThatNameNoEntry) {
    StartEconomy();
    // Pointing the configurable default at another armour shows that the repair ignores it;
    // otherwise armor-a would come back below.
    Shop().defaultArmorId = "armor-a";
    PlayerData::SetSelectedArmor("retired-armor");
    // GetSelectedItem is more than a read: when the stored id names no entry, it also writes the
    // replacement to PlayerData.
    EXPECT_EQ(Shop().GetSelectedItem(ShopItemCategory::Armor)->item->Id(), "vq-Armor-Default");
    EXPECT_EQ(PlayerData::SelectedArmor(), "vq-Armor-Default") << "the armour page repairs to the fixed id";

    PlayerData::SetSelectedGun("retired-bow");
    EXPECT_EQ(Shop().GetSelectedItem(ShopItemCategory::Bow)->item->Id(), "vq-Weapon-Default");
    PlayerData::SetSelectedArrow("arrow-fire");
    EXPECT_EQ(Shop().GetSelectedItem(ShopItemCategory::Arrow)->item->Id(), "arrow-fire");
    // The coin page has no selection, so callers that pass a category through must be ready for
    // null.
    EXPECT_EQ(Shop().GetSelectedItem(ShopItemCategory::Coin), nullptr);
}

TEST_F(ShopManagerTest, UnlockAddsOneAndAnnouncesIt) {
    StartEconomy();
    std::vector<std::string> unlocked;
    ShopManager::ItemUnlocked().Subscribe({this, [&](const std::string& id) { unlocked.push_back(id); }});
    Shop().UnlockItem("armor-a");
    EXPECT_TRUE(Shop().IsUnlocked("armor-a"));
    EXPECT_EQ(unlocked, (std::vector<std::string>{"armor-a"}));
}

TEST_F(ShopManagerTest, SelectionIsStoredPerPage) {
    StartEconomy();
    Shop().SetSelected(ShopItemCategory::Bow, "bow-c");
    EXPECT_EQ(PlayerData::GunAmmo(), 12);
    EXPECT_TRUE(Shop().IsSelected(ShopItemCategory::Bow, "bow-c"));
    // The id exists in the catalogue, but coin packs are bought and not worn, so the answer is
    // false even for a valid one.
    EXPECT_FALSE(Shop().IsSelected(ShopItemCategory::Coin, "coins-10k"));

    Shop().SetSelected(ShopItemCategory::Arrow, "no-such-arrow");
    EXPECT_EQ(PlayerData::SelectedArrow(), "no-such-arrow") << "the stored id stays";
    // The fragment is matched letter for letter, so rewording the log message means changing it
    // here too.
    EXPECT_TRUE(Log().ContainsFragment("Not Selected - Shopt Item Category-Arrow"));
}

TEST_F(ShopManagerTest, MissingDefaultStopsTheStart) {
    // This catalogue holds only the default arrow, so the default bow and armour cannot be found.
    // It is written before the start, and the inventory is started on its own so that the
    // exception comes from Initialize alone.
    WriteCatalogue(R"({"key": "vq-Arrow-Default", "value": {"item": "Items/ArrowDefault", "category": "Arrow"}})");
    StartInventory();
    EXPECT_THROW(Shop().Initialize(), Managers::ShopInitializationError);
}

TEST_F(ShopManagerTest, PurchasesSelectionsAndCoinsPersistAcrossARestart) {
    StartEconomy();
    Shop().Find("bow-a")->item->CanBuy = true;
    ASSERT_TRUE(Shop().BuyItem("bow-a").first);
    // BuyItem only takes the coins, so the item has to be added separately. IsUnlocked is true
    // afterwards without a call to UnlockItem, which shows that it follows the inventory.
    Inventory().AddItemIfNotExist("bow-a");
    Shop().SetSelected(ShopItemCategory::Bow, "bow-a");

    Relaunch();
    EXPECT_TRUE(Shop().IsUnlocked("bow-a"));
    // The 500 coins paid before the restart stay paid: 1000 less 500.
    EXPECT_EQ(Inventory().GetCoin(), 500);
    EXPECT_EQ(PlayerData::SelectedGun(), "bow-a");
    EXPECT_FALSE(Shop().Find("bow-a")->item->CanBuy) << "the offer flag is not stored";
}

TEST_F(ShopManagerTest, AdvancedChainsAndTheirUnlocksSurviveARestart) {
    StartEconomy();
    // A win advanced the bow chain past its first step, whose bow was granted.
    PlayerData::SetWeaponUnlockedCount(1);
    Shop().UnlockItem("bow-a");

    Relaunch();
    // Chain progress and ownership are stored apart. After the restart bow-b is marked as the next
    // step, yet it does not count as unlocked until it is granted.
    EXPECT_EQ(ChainIds(Shop().weaponLockedItemList), (std::vector<std::string>{"bow-a", "bow-b*", "bow-c"}));
    EXPECT_TRUE(Shop().IsUnlocked("bow-a"));
    EXPECT_FALSE(Shop().IsUnlocked("bow-b"));
}

}  // namespace
