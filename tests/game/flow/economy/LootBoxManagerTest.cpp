/*
 * Checks the progress towards the next loot box and what each kind of box grants. The progress
 * tests set the manager's list by hand and need no economy. The grant tests start the economy
 * first, collect from boxes made by MakeBox() and then read the inventory and the selected gear. A
 * box has a normal and an ad reward, and both skip an item that is already owned.
 */
#include "game/flow/economy/LootBoxManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/flow/services/PlayerData.h"
#include "game/flow/economy/EconomyFixture.h"

namespace {

using Managers::LootBoxManager;
using Models::PlayerData;

class LootBoxManagerTest : public EconomyTesting::EconomyFixture {
protected:
    // Builds a box of the given kind and returns it as the base type, so different kinds fit in
    // one list. The defaults name two different rewards, which keeps a normal and an ad collection
    // apart.
    template <class Box>
    static std::shared_ptr<Models::LootBoxData> MakeBox(int rewardedAt, std::string rewardId = "armor-a",
                                                        std::string adRewardId = "bow-a") {
        auto box = std::make_shared<Box>();
        box->rewardedAt = rewardedAt;
        box->rewardId = std::move(rewardId);
        box->adRewardId = std::move(adRewardId);
        return box;
    }
    LootBoxManager& Boxes() { return *LootBoxManager::Instance(); }
};

TEST_F(LootBoxManagerTest, ProgressBetweenBoxes) {
    Boxes().lootBoxes = {MakeBox<Models::ArmorLootBox>(5), MakeBox<Models::WeaponLootBox>(10)};
    struct Case {
        int level;
        float from;
        float to;
        int boxAt;  // 0: none
    };
    // Progress is measured from the previous box to the next. With boxes at 5 and 10, level 3 goes
    // from 2/5 to 3/5, and level 6 goes from 0 to 1/5 because counting restarts after 5. Level 11
    // is past the last box and gets none, and level 0 starts at -1/5, as the value is not clamped.
    const Case cases[] = {{3, 0.4f, 0.6f, 5}, {5, 0.8f, 1.0f, 5}, {6, 0.0f, 0.2f, 10},
                          {10, 0.8f, 1.0f, 10}, {11, 0.0f, 0.0f, 0}, {0, -0.2f, 0.0f, 5}};
    for (const Case& c : cases) {
        Managers::LootBoxProgress progress = Boxes().GetLootBoxProgress(c.level);
        EXPECT_FLOAT_EQ(progress.from, c.from) << "level " << c.level;
        EXPECT_FLOAT_EQ(progress.to, c.to) << "level " << c.level;
        EXPECT_EQ(progress.box != nullptr ? progress.box->rewardedAt : 0, c.boxAt) << "level " << c.level;
    }
    EXPECT_TRUE(Boxes().HasLootBox(5));
    EXPECT_FALSE(Boxes().HasLootBox(6));
    EXPECT_TRUE(Boxes().HasLootBox(10));
}

TEST_F(LootBoxManagerTest, OutOfOrderListTakesTheFirstBoxAtOrAboveTheLevelAndNeverDividesByZero) {
    // The list is searched as it stands and not sorted: for level 3 the box at 10 comes first and
    // is taken, although the one at 4 is nearer.
    Boxes().lootBoxes = {MakeBox<Models::ArmorLootBox>(10), MakeBox<Models::ArmorLootBox>(4)};
    EXPECT_EQ(Boxes().GetLootBoxProgress(3).box->rewardedAt, 10);

    // A first box at level 0 leaves a span of 0 to divide by; the result is a full bar from 0 to
    // 1.
    Boxes().lootBoxes = {MakeBox<Models::ArmorLootBox>(0), MakeBox<Models::ArmorLootBox>(4)};
    Managers::LootBoxProgress atZero = Boxes().GetLootBoxProgress(0);
    EXPECT_FLOAT_EQ(atZero.to, 1.0f);
    EXPECT_FLOAT_EQ(atZero.from, 0.0f);
}

TEST_F(LootBoxManagerTest, ArmorBoxGrantsAndEquipsOnlyWhenNotOwned) {
    StartEconomy();
    // The ad reward is the default armour, which the economy start already granted, so the second
    // collection adds nothing and leaves the selection alone.
    auto box = MakeBox<Models::ArmorLootBox>(5, "armor-a", "vq-Armor-Default");
    box->Collect();
    EXPECT_EQ(Inventory().GetQuantity("armor-a"), 1);
    EXPECT_EQ(PlayerData::SelectedArmor(), "armor-a");

    box->CollectWithAd();
    EXPECT_EQ(Inventory().GetQuantity("vq-Armor-Default"), 1);
    EXPECT_EQ(PlayerData::SelectedArmor(), "armor-a") << "an owned reward is not equipped again";
}

TEST_F(LootBoxManagerTest, RewardOutsideTheShopIsGrantedAndOnlyTheArmourBoxComplains) {
    WriteItem("Gem", "Item", "gem", true, 0, "");
    // This replaces the fixture's item table and has to be written before the start. The gem is in
    // the table but not in the shop catalogue, so it can be owned but not selected.
    WriteAsset("Config/FendrelConfig", R"({"type": "FendrelConfig", "fields": {"itemDatabase": [
        {"key": "vq-Player-Coin", "value": "Items/Coin"}, {"key": "gem", "value": "Items/Gem"},
        {"key": "vq-Weapon-Default", "value": "Items/WeaponDefault"}, {"key": "vq-Armor-Default", "value": "Items/ArmorDefault"},
        {"key": "vq-Arrow-Default", "value": "Items/ArrowDefault"}]}})");
    StartEconomy();
    MakeBox<Models::WeaponLootBox>(5, "gem")->Collect();
    EXPECT_EQ(Inventory().GetQuantity("gem"), 1);
    EXPECT_TRUE(Log().Texts(Engine::LogLevel::Error).empty());

    // Taking the gem away again is needed because a box grants nothing while its reward is owned,
    // and the armour box would then never try to select it.
    Inventory().AddItem("gem", -1);
    MakeBox<Models::ArmorLootBox>(5, "gem")->Collect();
    EXPECT_EQ(Inventory().GetQuantity("gem"), 1);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error,
                               "Item with id \"gem\" cannot be selected because it is not a shop item!"));
}

TEST_F(LootBoxManagerTest, CoinBoxGrantsOnlyWhileNoneIsOwned) {
    StartEconomy();
    auto box = MakeBox<Models::CoinLootBox>(5, "coins-10k", "coins-10k");
    // The first collection grants 2 packs. The next two find them owned, so the quantity stays at
    // 2 and does not grow to 4 or 6.
    box->quantity = 2;
    box->Collect();
    EXPECT_EQ(Inventory().GetQuantity("coins-10k"), 2);
    box->Collect();
    box->CollectWithAd();
    EXPECT_EQ(Inventory().GetQuantity("coins-10k"), 2);
}

TEST_F(LootBoxManagerTest, ShippedListIsTakenWhenTheManagerHasNone) {
    WriteAsset("Shop/Boxes/First", R"({"type": "WeaponLootBox", "fields": {"rewardId": "bow-a", "adRewardId": "bow-b", "rewardedAt": 3}})");
    WriteAsset("Shop/LootBoxes", R"({"type": "LootBoxList", "fields": {"lootBoxes": ["Shop/Boxes/First"]}})");
    // Both assets are written before this test's first call to Boxes(), so the list is there when
    // the manager looks for it.
    ASSERT_EQ(Boxes().lootBoxes.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<Models::WeaponLootBox>(Boxes().lootBoxes[0]), nullptr);
    // The asset gives no quantity, so this is the default.
    EXPECT_EQ(Boxes().lootBoxes[0]->quantity, 1);
}

TEST_F(LootBoxManagerTest, GrantsFromBoxesPersistAcrossARestart) {
    StartEconomy();
    MakeBox<Models::WeaponLootBox>(5, "bow-c")->Collect();
    // The new launch must find the bow owned and still selected; its clip size of 12 comes from
    // the item "bow-c", not from the default bow's 8.
    Relaunch();
    EXPECT_TRUE(Shop().IsUnlocked("bow-c"));
    EXPECT_EQ(PlayerData::SelectedGun(), "bow-c");
    EXPECT_EQ(PlayerData::GunAmmo(), 12);
}

}  // namespace
