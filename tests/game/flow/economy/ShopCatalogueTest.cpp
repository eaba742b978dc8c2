/*
 * Runs the shop, inventory and loot box managers on the shipped assets, with a sandbox for the
 * other folders, so that a mistake in an asset fails here. SetUp creates the runtime first and
 * then the events manager and the inventory framework, which the managers build on. The catalogue
 * and screen tests convert the old coins and initialise the shop before they read it. The last
 * test also loads the real shop screen and store set and follows a category change through both.
 */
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
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "game/flow/economy/StoreScene.h"
#include "game/flow/models/ScreenTestSupport.h"
#include "game/flow/models/ShopModel.h"
#include "game/screens/shop/ShopViewModel.h"
#include "support/SandboxFolders.h"

namespace {

using Models::ShopItemCategory;

// The shipped catalogue, item kinds and loot boxes, read from the game's own assets.
class ShopCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the assets path is replaced; the remaining options still come from the sandbox.
        Engine::RuntimeOptions options = folders_.Options();
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        runtime_ = std::make_unique<Engine::Runtime>(options);
        CorvaneGames::Pellmark::GlobalEventsManager::Inject();
        CorvaneGames::Pellmark::Fendrel::Instance().Initialize();
    }

    // Members are destroyed in reverse order, so the runtime goes first, while the log capture and
    // the folders still exist. The capture is also in place before SetUp creates the runtime, so
    // it sees messages from loading.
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
        // The catalogue and the inventory configuration are separate assets, so an item sold in
        // the shop has to be present in both.
        EXPECT_NE(CorvaneGames::Pellmark::Fendrel::Config()->FindItem(entry->item->Id()), nullptr) << entry->item->Id();
    }
    for (const auto* list : {&shop.weaponItemList, &shop.armorItemList, &shop.arrowItemList}) {
        // Starting at -1 allows a first order of 0. The strict comparison also rejects duplicates:
        // orders 0, 1, 1 fail at the third entry.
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
    // Starting at 0 means that the first box needs a threshold above zero, and no two boxes may
    // share one.
    int previous = 0;
    for (const auto& box : boxes.lootBoxes) {
        ASSERT_NE(box, nullptr);
        EXPECT_GT(box->rewardedAt, previous);
        previous = box->rewardedAt;
        // Both the normal reward and the advert reward must resolve to a shop entry, since the
        // boxes hold ids and not the entries themselves.
        EXPECT_NE(shop.Find(box->rewardId), nullptr) << box->rewardId;
        EXPECT_NE(shop.Find(box->adRewardId), nullptr) << box->adRewardId;
    }
}

TEST_F(ShopCatalogueTest, ShippedShopScreenAndStoreSetShowTheCatalogue) {
    Managers::InventoryManager::Instance()->OldCoinsToFendrel();
    Managers::ShopManager::Instance()->Initialize();
    Engine::GameObject* store = Engine::Instantiate(Engine::Resources::Load<Engine::ObjectTemplate>("Shop/StoreScene"));
    Engine::GameObject* screen = Engine::Instantiate(Engine::Resources::Load<Engine::ObjectTemplate>("Shop/ShopScreen"));
    ASSERT_NE(store, nullptr);
    ASSERT_NE(screen, nullptr);
    auto* viewModel = screen->GetComponent<ViewModels::ShopViewModel>();
    ASSERT_NE(viewModel, nullptr);
    // The view model is put in a module and given two frames to start before its model is used.
    ScreenTesting::MakeModule({viewModel});
    runtime_->StepFrames(2);

    viewModel->Model()->Initialize();
    viewModel->Open();
    runtime_->StepSeconds(0.5);
    // The count equals the armour list of the first test, so adding an armour to the catalogue
    // changes both numbers.
    EXPECT_EQ(viewModel->elements.size(), 10u) << "the armour page";
    EXPECT_EQ(viewModel->View()->ItemNameNewText()->text(), "Default Armor");
    EXPECT_TRUE(viewModel->View()->ArmorCategoryButton()->selected);

    viewModel->OnCategorySelected(Models::ShopItemCategory::Arrow);
    runtime_->StepSeconds(0.5);
    EXPECT_EQ(viewModel->elements.size(), 5u);
    // The scroller must have one page for each element, or some arrows could not be reached by
    // swiping.
    EXPECT_EQ(viewModel->View()->ScrollSnap()->PageCount(), 5);
    auto* storeScene = store->GetComponent<Managers::StoreScene>();
    // The test passes nothing between screen and store, so this shows that choosing a category on
    // the screen also moves the store's camera and model.
    EXPECT_TRUE(storeScene->ArrowHolderVirtualCam()->ActiveSelf());
    EXPECT_TRUE(storeScene->defarrow->ActiveSelf());
    // The game's texts come with the main scene's localization manager, which this test has not.
    for (const auto& line : capture_.Texts(Engine::LogLevel::Error)) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. An error that merely mentions the localization manager further along
        // still fails.
        if (line.rfind("LocalizationManager:", 0) != 0)
            ADD_FAILURE() << line;
    }
}

}  // namespace
