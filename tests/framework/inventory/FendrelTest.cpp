#include "framework/inventory/Fendrel.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/inventory/InventoryFixture.h"
#include "framework/inventory/ItemDatabase.h"
#include "framework/runtime/LoadTimeEntries.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

using Result = InitializationResult;

class FendrelTest : public InventoryFixture {};

TEST_F(FendrelTest, BeforeStartUpEveryReadIsEmptyAndEveryChangeIsDropped) {
    Fendrel::ItemAdded().Subscribe([this](const std::string& id, int q) { added.emplace_back(id, q); });
    Fendrel::AddItem("coin", 5);
    Fendrel::RemoveItem("coin", 1);
    Fendrel::SetOwnedQuantity("coin", 9);
    Fendrel::Save();
    EXPECT_FALSE(Fendrel::HasItem("coin"));
    EXPECT_EQ(Fendrel::GetOwnedQuantity("coin"), 0);
    EXPECT_FALSE(Fendrel::IsMaxCapacity("bow"));
    EXPECT_TRUE(Fendrel::GetEntries().empty());
    EXPECT_TRUE(added.empty());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Fendrel::DefaultKelmoID));
}

TEST_F(FendrelTest, StartsOnAFreshInstallWithAnEmptyInventory) {
    StartInventory();
    EXPECT_TRUE(Fendrel::Instance().Ready());
    EXPECT_EQ(Fendrel::Instance().State().Value(), Result::Initialized);
    EXPECT_TRUE(Fendrel::GetEntries().empty());
    EXPECT_TRUE(Log().Contains("Kelmo : No save file found. Creating new one."));
}

// The add rules, one row each: the entry's quantity afterwards and the quantity ItemAdded reports.
TEST_F(FendrelTest, AddFollowsTheCapAndReportsTheRequestedQuantity) {
    struct Case {
        const char* name;
        const char* id;
        int owned;  // added first when not 0
        int requested;
        int expected;
        int reported;
    };
    const Case cases[] = {
        {"uncapped, not owned", "coin", 0, 5, 5, 5},
        {"capped, owned, above the cap", "arrows", 2, 5, 3, 5},
        {"uncapped, owned, negative", "coin", 4, -10, -6, -10},
        {"capped, owned, negative", "arrows", 2, -10, 0, -10},
        {"capped, not owned, above the cap", "arrows", 0, 5, 3, 3},
        {"capped, not owned, negative", "arrows", 0, -2, -2, -2},
        {"uncapped, owned, past the 32-bit top", "coin", INT_MAX - 1, 5, INT_MAX, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshLaunch();
        if (c.owned != 0) Fendrel::AddItem(c.id, c.owned);
        added.clear();
        Fendrel::AddItem(c.id, c.requested);
        EXPECT_EQ(Fendrel::GetOwnedQuantity(c.id), c.expected);
        EXPECT_EQ(added, (std::vector<Change>{{c.id, c.reported}}));
    }
}

TEST_F(FendrelTest, AddOfAnIdOutsideTheTableIsIgnoredSilently) {
    StartInventory();
    Log().Clear();
    Fendrel::AddItem("ghost", 1);
    Fendrel::AddItem("unknown", 1);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(Fendrel::GetEntries().empty());
    EXPECT_TRUE(Log().Texts().empty());
}

TEST_F(FendrelTest, RemoveLowersByTheMagnitudeNotBelowZero) {
    struct Case {
        const char* name;
        const char* id;
        int owned;
        int requested;
        int expected;
        std::vector<Change> reported;
    };
    const std::vector<Case> cases = {
        {"more than owned", "arrows", 2, 3, 0, {{"arrows", 2}}},
        {"negative amount", "arrows", 2, -3, 0, {{"arrows", 2}}},
        {"part of it", "coin", 10, 4, 6, {{"coin", 4}}},
        {"from below zero", "coin", -6, 3, 0, {{"coin", -6}}},
        {"nothing left to remove", "arrows", 0, 1, 0, {{"arrows", 0}}},
        {"not consumable", "bow", 1, 1, 1, {}},
        {"the lowest 32-bit amount", "coin", 5, INT_MIN, 0, {{"coin", 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshLaunch();
        Fendrel::AddItem(c.id, c.owned);
        removed.clear();
        Fendrel::RemoveItem(c.id, c.requested);
        EXPECT_EQ(Fendrel::GetOwnedQuantity(c.id), c.expected);
        EXPECT_EQ(removed, c.reported);
    }
    removed.clear();
    Fendrel::RemoveItem("never-owned", 1);
    EXPECT_TRUE(removed.empty());
}

TEST_F(FendrelTest, HasItemNeedsAQuantityAboveZero) {
    StartInventory();
    Fendrel::AddItem("coin", -3);
    Fendrel::AddItem("arrows", 1);
    Fendrel::RemoveItem("arrows", 1);
    EXPECT_FALSE(Fendrel::HasItem("coin"));
    EXPECT_EQ(Fendrel::GetOwnedQuantity("coin"), -3);
    EXPECT_FALSE(Fendrel::HasItem("arrows"));
    EXPECT_EQ(Fendrel::GetOwnedQuantity("arrows"), 0);
    Fendrel::AddItem("arrows", 1);
    EXPECT_TRUE(Fendrel::HasItem("arrows"));
}

TEST_F(FendrelTest, MaxCapacityNeedsACapAndAQuantityAtIt) {
    StartInventory();
    Fendrel::AddItem("coin", 1000);
    Fendrel::AddItem("arrows", 2);
    EXPECT_FALSE(Fendrel::IsMaxCapacity("coin"));  // no cap
    EXPECT_FALSE(Fendrel::IsMaxCapacity("arrows"));
    EXPECT_FALSE(Fendrel::IsMaxCapacity("bow"));  // not owned
    Fendrel::AddItem("arrows", 1);
    Fendrel::AddItem("bow", 1);
    EXPECT_TRUE(Fendrel::IsMaxCapacity("arrows"));
    EXPECT_TRUE(Fendrel::IsMaxCapacity("bow"));
}

TEST_F(FendrelTest, SetOwnedQuantityAddsOrRemovesTheDifference) {
    StartInventory();
    Fendrel::SetOwnedQuantity("coin", 50);
    Fendrel::SetOwnedQuantity("coin", 20);
    Fendrel::SetOwnedQuantity("coin", 20);
    EXPECT_EQ(Fendrel::GetOwnedQuantity("coin"), 20);
    EXPECT_EQ(added, (std::vector<Change>{{"coin", 50}}));
    EXPECT_EQ(removed, (std::vector<Change>{{"coin", 30}}));
}

TEST_F(FendrelTest, InventoryRoundTripsThroughRestartsInItsOrder) {
    StartInventory();
    Fendrel::AddItem("bow", 1);
    Fendrel::AddItem("coin", 1500);
    Fendrel::AddItem("arrows", 2);
    Fendrel::RemoveItem("coin", 500);

    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        const std::vector<ItemEntry> entries = Fendrel::GetEntries();
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].item->Id(), "bow");
        EXPECT_EQ(entries[1].item->Id(), "coin");
        EXPECT_EQ(entries[1].quantity, 1000);
        EXPECT_EQ(entries[2].item->Id(), "arrows");
        EXPECT_EQ(entries[2].quantity, 2);
    }
    EXPECT_EQ(StoredPayload(), (InventoryPayload{{{"bow", 1}, {"coin", 1000}, {"arrows", 2}}}));
}

TEST_F(FendrelTest, StoredEntriesMissingFromTheTableAreSkippedAndGoneAfterTheNextWrite) {
    WriteConfig(true, "All");
    auto seed = Kelmo::Preferences(Fendrel::DefaultKelmoID, {}, false);
    seed->Set(Fendrel::InventoryKey, InventoryPayload{{{"retired", 4}, {"coin", 7}, {"coin", 9}}});
    seed->Save();
    Restart();

    StartInventory();
    EXPECT_TRUE(Log().Contains(FormattedLine("Load inventory entry: coin - 7")));
    EXPECT_FALSE(Log().ContainsFragment("Load inventory entry: retired"));
    ASSERT_EQ(Fendrel::GetEntries().size(), 1u);
    EXPECT_EQ(StoredPayload().items.size(), 3u);  // untouched until a write

    Fendrel::AddItem("arrows", 1);
    EXPECT_EQ(StoredPayload(), (InventoryPayload{{{"coin", 7}, {"arrows", 1}}}));
}

TEST_F(FendrelTest, WithoutAutoSaveChangesAreWrittenOnceOnTheGlobalSaveEvent) {
    WriteConfig(false);
    auto dataStore = std::make_shared<CountingDataStore>(false);
    StartInventory(dataStore);
    Fendrel::AddItem("coin", 10);
    Fendrel::AddItem("arrows", 1);
    EXPECT_EQ(dataStore->store->saves, 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Fendrel::DefaultKelmoID));

    Engine::Application::Quit();
    EXPECT_EQ(dataStore->store->saves, 1);
    EXPECT_EQ(StoredPayload(), (InventoryPayload{{{"coin", 10}, {"arrows", 1}}}));
}

TEST_F(FendrelTest, WithAutoSaveEveryChangeWritesAndTheGlobalSaveEventWritesNothing) {
    auto dataStore = std::make_shared<CountingDataStore>(true);
    StartInventory(dataStore);
    Fendrel::AddItem("coin", 10);
    Fendrel::RemoveItem("coin", 3);
    EXPECT_EQ(dataStore->store->saves, 2);
    Engine::Application::Quit();
    EXPECT_EQ(dataStore->store->saves, 2);
    EXPECT_EQ(StoredPayload(), (InventoryPayload{{{"coin", 7}}}));
}

TEST_F(FendrelTest, ChangeEventsAreRaisedAfterTheChangeAndBeforeTheWrite) {
    auto dataStore = std::make_shared<CountingDataStore>(true);
    StartInventory(dataStore);
    std::vector<std::pair<int, int>> seen;  // quantity and saves when the event arrived
    Fendrel::ItemAdded().Subscribe([&](const std::string& id, int) {
        seen.emplace_back(Fendrel::GetOwnedQuantity(id), dataStore->store->saves);
    });
    Fendrel::AddItem("coin", 4);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{4, 0}}));
    EXPECT_EQ(dataStore->store->saves, 1);
}

TEST_F(FendrelTest, UnreadableStoreStartsEmptyInitializedAndKeepsTheDataAside) {
    Engine::PlayerPrefs::SetString(Fendrel::DefaultKelmoID, "AAAA");
    StartInventory();
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, Line("Error loading fendrel kelmo: CorruptedFile")));
    EXPECT_TRUE(Fendrel::Instance().Ready());
    EXPECT_TRUE(Fendrel::GetEntries().empty());

    Fendrel::AddItem("coin", 3);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("fendrel.corrupt", ""), "AAAA");
    EXPECT_EQ(StoredPayload(), (InventoryPayload{{{"coin", 3}}}));
}

TEST_F(FendrelTest, GivenDataStoreReplacesTheDefaultOne) {
    auto dataStore = std::make_shared<CountingDataStore>(true);
    StartInventory(dataStore);
    EXPECT_TRUE(Fendrel::Instance().Ready());
    Fendrel::AddItem("coin", 1);
    EXPECT_EQ(dataStore->store->saves, 1);
    EXPECT_EQ(dataStore->store->Get<InventoryPayload>(Fendrel::InventoryKey).items.size(), 1u);
}

TEST_F(FendrelTest, DisabledModuleFailsToStartAndStaysInert) {
    WriteConfig(true, "Error", false);
    StartInventory();
    EXPECT_EQ(Fendrel::Instance().State().Value(), Result::FailedToInitialize);
    EXPECT_TRUE(Log().Contains(Line("Fendrel is not enabled!")));
    Fendrel::AddItem("coin", 5);
    EXPECT_EQ(Fendrel::GetOwnedQuantity("coin"), 0);
    EXPECT_TRUE(added.empty());
}

TEST_F(FendrelTest, LoadTimeEntryStartsTheModuleOnlyWithAutoInitialize) {
    for (bool autoInitialize : {false, true}) {
        SCOPED_TRACE(autoInitialize);
        WriteAsset("Config/FendrelConfig", std::string(R"({"type": "FendrelConfig", "fields": {"LogFlags": "All", )"
                                                       R"("AutoInitialize": )") +
                                               (autoInitialize ? "true" : "false") + "}}");
        Restart();
        Log().Clear();
        Fendrel::RegisterLoadTimeEntries();
        LoadTimeEntries::RunBeforeFirstScene();
        EXPECT_EQ(Fendrel::Instance().Ready(), autoInitialize);
        EXPECT_EQ(Log().Contains(Line("Auto Initializing")), autoInitialize);
        EXPECT_NE(ItemDatabase::Config(), nullptr);
    }
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
