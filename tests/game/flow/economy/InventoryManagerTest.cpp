/*
 * Checks the inventory manager's coins and items on top of the fixture's small economy. The tests
 * choose how far to start it, since several rules depend on whether the inventory is ready and on
 * what was stored before a restart. Balances and quantities are read back through the manager.
 */
#include "game/flow/economy/InventoryManager.h"

#include <gtest/gtest.h>

#include "framework/inventory/Fendrel.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/economy/EconomyFixture.h"
#include "game/flow/economy/WeaponItem.h"

namespace {

using CorvaneGames::Pellmark::Fendrel;
using Managers::InventoryManager;
using Models::PlayerData;

class InventoryManagerTest : public EconomyTesting::EconomyFixture {};

TEST_F(InventoryManagerTest, FreshInstallTopsUpTheLegacyCoinsOnceAndKeepsThemAcrossALaunch) {
    StartInventory();
    Inventory().OldCoinsToFendrel();
    EXPECT_EQ(Inventory().GetCoin(), 1000);
    // The second top-up finds a balance of 1000, not 0, and adds nothing.
    Inventory().OldCoinsToFendrel();
    EXPECT_EQ(Inventory().GetCoin(), 1000);

    // 1000 less 250 leaves 750, which must survive the restart without being topped up.
    Inventory().RemoveCoin(250);
    Restart();
    StartInventory();
    Inventory().OldCoinsToFendrel();
    EXPECT_EQ(Inventory().GetCoin(), 750);
}

TEST_F(InventoryManagerTest, TopUpFollowsTheBalanceNotAFlag) {
    // The legacy count is set before the start, so the top-up brings 40 where a fresh install gets
    // 1000.
    PlayerData::SetCoin(40);
    StartInventory();
    Inventory().OldCoinsToFendrel();
    EXPECT_EQ(Inventory().GetCoin(), 40);

    Inventory().RemoveCoin(39);
    Inventory().OldCoinsToFendrel();
    EXPECT_EQ(Inventory().GetCoin(), 1) << "one coin left: nothing is added";

    Inventory().RemoveCoin(1);
    Relaunch();
    EXPECT_EQ(Inventory().GetCoin(), 40) << "a spent-out player gets the legacy count again at the next start";
}

TEST_F(InventoryManagerTest, TopUpBeforeTheInventoryIsReadyIsDropped) {
    Inventory().OldCoinsToFendrel();
    EXPECT_EQ(Inventory().GetCoin(), 0);
    // The early call is not remembered: starting the inventory afterwards leaves the balance at 0.
    StartInventory();
    EXPECT_EQ(Inventory().GetCoin(), 0);
}

TEST_F(InventoryManagerTest, ItemOperationsGoThroughTheInventory) {
    StartInventory();
    // Adding a quantity of 0 does not make the item owned.
    Inventory().AddItem("bow-a", 0);
    EXPECT_FALSE(Inventory().CheckInventory("bow-a"));

    EXPECT_TRUE(Inventory().AddItemIfNotExist("bow-a"));
    EXPECT_FALSE(Inventory().AddItemIfNotExist("bow-a"));
    EXPECT_EQ(Inventory().GetQuantity("bow-a"), 1);
    EXPECT_TRUE(Inventory().AddItemIfNotExist("not-in-table")) << "true even when the inventory ignored the add";
    EXPECT_EQ(Inventory().GetQuantity("not-in-table"), 0);

    // Nothing can be removed from an empty balance, so the result is 0.
    EXPECT_EQ(Inventory().RemoveItem("vq-Player-Coin", 5), 0);
    EXPECT_EQ(Inventory().RemoveItem("bow-a", 1), 0);
    EXPECT_EQ(Inventory().GetQuantity("bow-a"), 1) << "a bow is not consumable";
}

TEST_F(InventoryManagerTest, CoinsRemoveByMagnitudeAndNeverBelowZero) {
    StartInventory();
    Inventory().AddCoin(100);
    // The sign is ignored: removing -50 takes 50 from 100 and does not add to it.
    Inventory().RemoveCoin(-50);
    EXPECT_EQ(Inventory().GetCoin(), 50);
    // Asking for 80 with 50 left stops at 0, not at -30.
    Inventory().RemoveCoin(80);
    EXPECT_EQ(Inventory().GetCoin(), 0);
    Inventory().AddCoin(0);
    EXPECT_EQ(Inventory().GetCoin(), 0);
}

TEST_F(InventoryManagerTest, ItemDataIsTheOwnedItemOfItsKind) {
    StartInventory();
    // The item is in the table but not owned yet, and ownership decides whether there is data to
    // return.
    EXPECT_EQ(Inventory().GetItemData("vq-Weapon-Default"), nullptr);
    Inventory().AddItem("vq-Weapon-Default", 1);
    auto bow = std::dynamic_pointer_cast<Models::WeaponItem>(Inventory().GetItemData("vq-Weapon-Default"));
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->gunAmmo, 8);
    ASSERT_NE(bow->FindBowInformation(), nullptr);
    EXPECT_EQ(bow->FindBowInformation()->bowMesh, "BowDefaultMesh");

    Inventory().AddCoin(5);
    Inventory().RemoveCoin(5);
    EXPECT_EQ(Inventory().GetItemData("vq-Player-Coin"), nullptr) << "owned with quantity 0";
}

}  // namespace
