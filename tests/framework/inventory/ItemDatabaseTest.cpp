#include "framework/inventory/ItemDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Runtime.h"
#include "framework/inventory/FendrelItemIds.h"
#include "framework/inventory/InventoryFixture.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

// A game item kind.
class TestBowItem : public Item {
    ENGINE_ASSET(TestBowItem)
};
class TestArmorItem : public Item {
    ENGINE_ASSET(TestArmorItem)
};

std::vector<std::string> Ids(const std::vector<std::shared_ptr<Item>>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->Id());
    return ids;
}

class ItemDatabaseTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        Engine::AssetRegistry::Register<TestBowItem>();
        Engine::AssetRegistry::Register<TestArmorItem>();
        WriteAsset("Items/Bow", R"({"type": "TestBowItem", "fields": {"id": "bow", "maxQuantity": 1}})");
    }
};

TEST_F(ItemDatabaseTest, ListsTheTableInOrderAndFiltersIntoNewLists) {
    ItemDatabase::Build();
    EXPECT_EQ(Ids(ItemDatabase::GetItems()), (std::vector<std::string>{"coin", "arrows", "bow"}));

    std::vector<std::shared_ptr<Item>> all = ItemDatabase::Filter();
    all.clear();
    EXPECT_EQ(ItemDatabase::GetItems().size(), 3u);
    EXPECT_EQ(Ids(ItemDatabase::Filter([](const Item& item) { return item.Consumable(); })),
              (std::vector<std::string>{"coin", "arrows"}));

    auto bows = ItemDatabase::Filter<TestBowItem>();
    ASSERT_EQ(bows.size(), 1u);
    EXPECT_EQ(bows[0]->Id(), "bow");
    EXPECT_TRUE(ItemDatabase::Filter<TestBowItem>([](const TestBowItem& bow) { return bow.Consumable(); }).empty());
    EXPECT_TRUE(ItemDatabase::Filter<TestArmorItem>().empty());
}

TEST_F(ItemDatabaseTest, FindReadsTheTableAndRefusesAnotherKind) {
    ItemDatabase::Build();
    EXPECT_EQ(ItemDatabase::Find("absent"), nullptr);
    EXPECT_EQ(ItemDatabase::Find("ghost"), nullptr);  // names a missing asset
    ASSERT_NE(ItemDatabase::Find<TestBowItem>("bow"), nullptr);
    EXPECT_EQ(ItemDatabase::Find("coin")->Title(), "Coin");
    try {
        ItemDatabase::Find<TestArmorItem>("bow");
        FAIL() << "expected a type error";
    } catch (const ItemTypeError& error) {
        EXPECT_STREQ(error.what(), "The item \"bow\" is a TestBowItem, not a TestArmorItem");
    }
}

TEST_F(ItemDatabaseTest, ListIsBuiltOnceWhileFindSeesLaterTableChanges) {
    ItemDatabase::Build();
    ItemDatabase::Config()->SetItem("late", Item::Create("late", "Late", true, 0));
    ItemDatabase::Build();
    EXPECT_EQ(ItemDatabase::GetItems().size(), 3u);
    ASSERT_NE(ItemDatabase::Find("late"), nullptr);
    EXPECT_EQ(ItemDatabase::Find("late")->Title(), "Late");
}

TEST_F(ItemDatabaseTest, RepeatedOrEmptyTableEntriesAreReportedWhenTheAssetLoads) {
    WriteAsset("Config/FendrelConfig", R"({"type": "FendrelConfig", "fields": {"itemDatabase": [
        {"key": "coin", "value": "Items/Coin"}, {"key": "coin", "value": "Items/Arrows"}, {"key": "none", "value": null}]}})");
    ItemDatabase::Build();
    EXPECT_EQ(Ids(ItemDatabase::GetItems()), (std::vector<std::string>{"coin"}));
    EXPECT_EQ(ItemDatabase::Find("coin")->Title(), "Coin");
    EXPECT_TRUE(Log().ContainsFragment("the item id \"coin\" is already in the table; its first entry stands"));
    EXPECT_TRUE(Log().ContainsFragment("the item id \"none\" names no item and is not in the table"));
}

TEST_F(ItemDatabaseTest, MissingConfigurationLeavesTheListEmpty) {
    std::filesystem::remove(std::filesystem::path(Engine::Runtime::Current().GetService<Engine::ResourceCache>().AssetsRoot()) /
                            "Config" / "FendrelConfig.json");
    ItemDatabase::Build();
    EXPECT_TRUE(ItemDatabase::GetItems().empty());
    EXPECT_EQ(ItemDatabase::Find("coin"), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error,
                               "ItemDatabase : \"Config/FendrelConfig\" is missing; the item list stays empty"));
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
