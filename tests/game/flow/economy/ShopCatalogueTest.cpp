#include "game/flow/economy/ShopCatalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/inventory/Fendrel.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/economy/LootBoxManager.h"
#include "game/flow/economy/ShopManager.h"
#include "support/SandboxFolders.h"

namespace {

using Models::ShopItemCategory;

// The shipped catalogue, item kinds and loot boxes, read from the game's own assets.
class ShopCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RuntimeOptions options = folders_.Options();
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        runtime_ = std::make_unique<Engine::Runtime>(options);
        CorvaneGames::Pellmark::GlobalEventsManager::Inject();
        CorvaneGames::Pellmark::Fendrel::Instance().Initialize();
    }

    TestSupport::SandboxFolders folders_{"shop-catalogue-test"};
    Engine::LogCapture capture_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(ShopCatalogueTest, ShippedCatalogueStartsAndEveryEntryIsAnInventoryItemOfItsPage) {
    auto& shop = *Managers::ShopManager::Instance();
    auto& inventory = *Managers::InventoryManager::Instance();
    inventory.OldCoinsToFendrel();
    ASSERT_NO_THROW(shop.Initialize());

    EXPECT_EQ(shop.weaponItemList.size(), 14u);
    EXPECT_EQ(shop.armorItemList.size(), 10u);
    EXPECT_EQ(shop.arrowItemList.size(), 5u);
    for (const auto& entry : shop.Search()) {
        ASSERT_NE(entry->item, nullptr);
        EXPECT_NE(CorvaneGames::Pellmark::Fendrel::Config()->FindItem(entry->item->Id()), nullptr) << entry->item->Id();
    }
    for (const auto* list : {&shop.weaponItemList, &shop.armorItemList, &shop.arrowItemList}) {
        int previousOrder = -1;
        for (const auto& entry : *list) {
            EXPECT_GT(entry->order, previousOrder) << entry->item->Id();
            previousOrder = entry->order;
        }
    }
    for (const auto& entry : shop.weaponItemList) EXPECT_EQ(entry->category, ShopItemCategory::Bow);
    for (const auto& entry : shop.armorItemList) EXPECT_EQ(entry->category, ShopItemCategory::Armor);
    for (const auto& entry : shop.arrowItemList) EXPECT_EQ(entry->category, ShopItemCategory::Arrow);

    EXPECT_EQ(inventory.GetCoin(), 1000);
    EXPECT_TRUE(shop.IsUnlocked("vq-Weapon-Default"));
    EXPECT_TRUE(capture_.Texts(Engine::LogLevel::Error).empty()) << "no load errors";
    EXPECT_TRUE(capture_.Texts(Engine::LogLevel::Warning).empty()) << "no load warnings";
}

TEST_F(ShopCatalogueTest, ShippedLootBoxesRiseAndRewardShopEntries) {
    auto& shop = *Managers::ShopManager::Instance();
    auto& boxes = *Managers::LootBoxManager::Instance();
    ASSERT_FALSE(boxes.lootBoxes.empty());
    int previous = 0;
    for (const auto& box : boxes.lootBoxes) {
        ASSERT_NE(box, nullptr);
        EXPECT_GT(box->rewardedAt, previous);
        previous = box->rewardedAt;
        EXPECT_NE(shop.Find(box->rewardId), nullptr) << box->rewardId;
        EXPECT_NE(shop.Find(box->adRewardId), nullptr) << box->adRewardId;
    }
}

}  // namespace
