#include "framework/gameutilities/PlayerDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/gameutilities/GameUtilitiesFixture.h"
#include "framework/gameutilities/PlayerData.h"
#include "framework/runtime/GlobalEventsManager.h"

namespace CorvaneGames::Pellmark::GameUtilities::Testing {
namespace {

class PlayerDataManagerTest : public GameUtilitiesFixture {
protected:
    std::vector<InitializationResult> Open() {
        std::vector<InitializationResult> results;
        PlayerDataManager::Instance().WhenReady([&results](InitializationResult r) { results.push_back(r); });
        PlayerDataManager::Instance().Initialize();
        return results;
    }
    void Launch(const std::string& fields = R"("_logFlags": "All")") {
        WriteGameConfig(fields);
        StartRuntime();
        ASSERT_EQ(Open(), (std::vector<InitializationResult>{InitializationResult::Initialized}));
    }
    static std::string PreferencesId() { return Engine::Application::Identifier() + "_playerData"; }
};

TEST_F(PlayerDataManagerTest, AFirstLaunchReadsTheDefaults) {
    Launch();
    EXPECT_EQ(PlayerData::Level(), 1u);
    EXPECT_TRUE(PlayerData::FirstSession());
    EXPECT_EQ(PlayerData::AppVersion(), Engine::Application::Version());
    EXPECT_FALSE(PlayerDataManager::Has("Level"));
}

TEST_F(PlayerDataManagerTest, BeforeTheStoreOpensReadsGiveDefaultsAndWritesAreRefused) {
    WriteGameConfig();
    StartRuntime();
    EXPECT_FALSE(PlayerDataManager::Has("Level"));
    EXPECT_EQ(PlayerData::Level(), 1u);
    PlayerData::SetLevel(4);
    PlayerData::SaveManually();
    for (const char* line :
         {"Kelmo is null, returning false for Level", "Kelmo is null, returning defaultValue for Level",
          "Kelmo is null, couldn't save Level", "Kelmo is null, couldn't save kelmo"}) {
        EXPECT_TRUE(Log().ContainsFragment(line)) << line;
    }
    ASSERT_EQ(Open(), (std::vector<InitializationResult>{InitializationResult::Initialized}));
    EXPECT_EQ(PlayerData::Level(), 1u);
}

TEST_F(PlayerDataManagerTest, WithoutAutosaveTheSaveEventWritesTheValues) {
    Launch();
    PlayerData::SetLevel(5);
    PlayerData::SetFirstSession(false);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(PreferencesId()));
    GlobalEventsManager::Save().Raise();
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(PreferencesId()));
    EndRuntime();
    Launch();
    EXPECT_EQ(PlayerData::Level(), 5u);
    EXPECT_FALSE(PlayerData::FirstSession());
}

TEST_F(PlayerDataManagerTest, WithAutosaveEachSetWritesAndTheSaveEventWritesNothing) {
    Launch(R"("AutoSave": true)");
    PlayerData::SetAppVersion("1.4");
    const std::string stored = Engine::PlayerPrefs::GetString(PreferencesId());
    EXPECT_FALSE(stored.empty());
    GlobalEventsManager::Save().Raise();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(PreferencesId()), stored);  // a fresh save would re-encipher
    EndRuntime();
    Launch(R"("AutoSave": true)");
    EXPECT_EQ(PlayerData::AppVersion(), "1.4");
}

TEST_F(PlayerDataManagerTest, TheFileStoreKeepsItsOwnFile) {
    Launch(R"("DataType": "PersistentData")");
    PlayerData::SetLevel(9);
    PlayerData::SaveManually();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Engine::Application::PersistentDataPath()) /
                                        "playerData.kelmo"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(PreferencesId()));
}

TEST_F(PlayerDataManagerTest, UnreadableDataFailsTheStartButTheStoreWorks) {
    WriteGameConfig();
    StartRuntime();
    Engine::PlayerPrefs::SetString(PreferencesId(), "bm90IGEgc3RvcmU=");
    EXPECT_EQ(Open(), (std::vector<InitializationResult>{InitializationResult::FailedToInitialize}));
    EXPECT_TRUE(Log().ContainsFragment("Error loading kelmo: CorruptedFile"));
    EXPECT_EQ(PlayerData::Level(), 1u);
    PlayerData::SetLevel(2);
    EXPECT_EQ(PlayerData::Level(), 2u);
}

TEST_F(PlayerDataManagerTest, AValueOfAnotherTypeReadsAsTheDefault) {
    Launch();
    PlayerDataManager::Set("Level", std::string("seven"));
    EXPECT_EQ(PlayerData::Level(), 1u);
    EXPECT_TRUE(Log().ContainsFragment("Stored value of Level has another type"));
}

TEST_F(PlayerDataManagerTest, ASecondStartReportsInitialized) {
    Launch();
    PlayerDataManager::Instance().Initialize();
    EXPECT_TRUE(PlayerDataManager::IsReady());
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::GameUtilities::Testing
