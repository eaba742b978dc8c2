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

// The shipped table: every game item id, keyed by its own id, the coins spendable and uncapped.
TEST(ShippedItemTableTest, HoldsEveryGameItemUnderItsOwnId) {
    Engine::RuntimeOptions options;
    options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
    options.dataPath = (std::filesystem::temp_directory_path() / ("quiver-items-" + std::to_string(::getpid()))).string();
    Engine::Runtime runtime(options);
    Engine::LogCapture capture;
    ItemDatabase::Build();
    const char* ids[] = {
        FendrelItemIds::VqArmorCindruf,     FendrelItemIds::VqArmorDefault,       FendrelItemIds::VqArmorGraystone,
        FendrelItemIds::VqArmorHades,       FendrelItemIds::VqArmorHeirloom,      FendrelItemIds::VqArmorHerringbone,
        FendrelItemIds::VqArmorMoorgilet,   FendrelItemIds::VqArmorProudlion,     FendrelItemIds::VqArmorSilenthorn,
        FendrelItemIds::VqArmorXareni,      FendrelItemIds::VqArrowDefault,       FendrelItemIds::VqArrowExplosive,
        FendrelItemIds::VqArrowFire,        FendrelItemIds::VqArrowPiercing,      FendrelItemIds::VqArrowStealth,
        FendrelItemIds::VqPlayerCoin,       FendrelItemIds::VqWeaponAgrimor,      FendrelItemIds::VqWeaponBlower,
        FendrelItemIds::VqWeaponDefault,    FendrelItemIds::VqWeaponDreamcatcher, FendrelItemIds::VqWeaponEldarion,
        FendrelItemIds::VqWeaponEternal,    FendrelItemIds::VqWeaponHades,        FendrelItemIds::VqWeaponProudlion,
        FendrelItemIds::VqWeaponSharpshooter, FendrelItemIds::VqWeaponSilenthorn, FendrelItemIds::VqWeaponVamenthor,
        FendrelItemIds::VqWeaponWhisperwind, FendrelItemIds::VqWeaponXareni,      FendrelItemIds::VqWeaponYewwarp,
    };
    EXPECT_EQ(ItemDatabase::GetItems().size(), std::size(ids));
    for (const char* id : ids) {
        std::shared_ptr<Item> item = ItemDatabase::Find(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->Id(), id);
    }
    EXPECT_EQ(std::string(FendrelItemIds::VqWeaponWhisperwind), "vq-Weapon-Whisperwind ");
    std::shared_ptr<Item> coin = ItemDatabase::Find(FendrelItemIds::VqPlayerCoin);
    EXPECT_TRUE(coin->Consumable());
    EXPECT_LE(coin->MaxQuantity(), 0);
    EXPECT_TRUE(capture.Texts(Engine::LogLevel::Warning).empty());
    EXPECT_TRUE(capture.Texts(Engine::LogLevel::Error).empty());
    std::filesystem::remove_all(options.dataPath);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
