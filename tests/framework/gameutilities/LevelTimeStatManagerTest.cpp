#include "framework/gameutilities/LevelTimeStatManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/gameutilities/GameUtilitiesFixture.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/LoadTimeEntries.h"

namespace CorvaneGames::Pellmark::GameUtilities::Testing {
namespace {

class LevelTimeStatManagerTest : public GameUtilitiesFixture {
protected:
    // A launch: the runtime, the network, the sender, then the tracker's load-time entry and its first frame.
    LevelTimeStatManager& Launch(bool online = true) {
        WriteGameConfig();
        StartRuntime();
        return Boot(online);
    }
    // The tracker's part of a launch on a runtime that is already running.
    LevelTimeStatManager& Boot(bool online) {
        SetOnline(online);
        LevelTimeStatManager::SetTimingSender([this](uint64_t level, double seconds) {
            sent_.emplace_back(level, seconds);
            return true;
        });
        LevelTimeStatManager::Inject();
        StepFrames(1);
        return *LevelTimeStatManager::Instance();
    }
    LevelTimeStatManager& Relaunched(bool online = true) {
        EndRuntime();
        return Launch(online);
    }
    void Save() { GlobalEventsManager::Save().Raise(); }

    std::vector<std::pair<uint64_t, double>> sent_;
};

TEST_F(LevelTimeStatManagerTest, TimeOutOfFocusIsLeftOut) {
    LevelTimeStatManager& tracker = Launch();
    tracker.StartLevel(3);
    StepSeconds(5.0);
    Engine::Application::SetFocus(false);
    StepSeconds(10.0);
    Engine::Application::SetFocus(true);
    StepSeconds(2.0);
    tracker.FinishLevel(3);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].first, 3u);
    EXPECT_GT(sent_[0].second, 6.9);
    EXPECT_LT(sent_[0].second, 7.1);
    EXPECT_EQ(tracker.Find(3), nullptr);
    EXPECT_TRUE(Log().ContainsFragment("Sent level timing to firebase: 3 - "));
}

TEST_F(LevelTimeStatManagerTest, OnlyHigherLevelsStartWhileOthersRun) {
    LevelTimeStatManager& tracker = Launch();
    tracker.StartLevel(3);
    EXPECT_THROW(tracker.StartLevel(5), std::invalid_argument);
    EXPECT_THROW(tracker.StartLevel(3), std::invalid_argument);
    EXPECT_EQ(tracker.Stats().size(), 1u);
    tracker.DisposeLevel(3);
    tracker.StartLevel(5);
    tracker.StartLevel(3);
    EXPECT_EQ(tracker.Stats().size(), 2u);
}

TEST_F(LevelTimeStatManagerTest, PauseAndResumeRefuseTheWrongStateAndFocusResumesOnce) {
    LevelTimeStatManager& tracker = Launch();
    EXPECT_THROW(tracker.PauseLevel(1), std::invalid_argument);
    tracker.StartLevel(1);
    EXPECT_THROW(tracker.ResumeLevel(1), std::invalid_argument);
    StepSeconds(1.0);
    tracker.PauseLevel(1);
    EXPECT_THROW(tracker.PauseLevel(1), std::invalid_argument);
    const double paused = tracker.Find(1)->seconds;
    EXPECT_GT(paused, 0.9);
    Engine::Application::SetFocus(false);
    Engine::Application::SetFocus(true);
    EXPECT_TRUE(tracker.Find(1)->tracking);
    Log().Clear();
    Engine::Application::SetFocus(true);  // already focused: nothing
    EXPECT_FALSE(Log().ContainsFragment("Resumed level"));
    tracker.FinishLevel(1);
    EXPECT_THROW(tracker.ResumeLevel(1), std::invalid_argument);  // sent and gone
    tracker.FinishLevel(1);                                       // not measured: nothing
    EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(LevelTimeStatManagerTest, OverridePauseIgnoresFocus) {
    LevelTimeStatManager& tracker = Launch();
    tracker.OverridePause = true;
    tracker.StartLevel(2);
    Engine::Application::SetFocus(false);
    EXPECT_TRUE(tracker.Find(2)->tracking);
}

TEST_F(LevelTimeStatManagerTest, AFinishOfflineWaitsAndTheNextOnlineLaunchSendsEachOnce) {
    LevelTimeStatManager& tracker = Launch(false);
    tracker.StartLevel(1);
    StepSeconds(3.0);
    tracker.FinishLevel(1);
    tracker.StartLevel(2);
    StepSeconds(4.0);
    tracker.FinishLevel(2);
    EXPECT_TRUE(sent_.empty());
    EXPECT_TRUE(Log().ContainsFragment("Cannot send stat now, will send later (1 - 3"));
    Save();
    EXPECT_EQ(tracker.Stats().size(), 2u);

    sent_.clear();
    LevelTimeStatManager& next = Relaunched();
    ASSERT_EQ(sent_.size(), 2u);
    EXPECT_EQ(sent_[0].first, 1u);
    EXPECT_NEAR(sent_[0].second, 3.0, 0.05);
    EXPECT_EQ(sent_[1].first, 2u);
    EXPECT_TRUE(next.Stats().empty());
    StepFrames(5);
    EXPECT_EQ(sent_.size(), 2u);
}

TEST_F(LevelTimeStatManagerTest, TheSaveEventStoresTheListAsJson) {
    LevelTimeStatManager& tracker = Launch();
    Save();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("timeStatsData"), R"({"list":[]})");
    tracker.StartLevel(4);
    Save();
    const std::string stored = Engine::PlayerPrefs::GetString("timeStatsData");
    EXPECT_EQ(stored.rfind(R"({"list":[{"level":4,"tracking":true,"finished":false,"start":)", 0), 0u) << stored;
    EXPECT_NE(stored.find(R"(,"finish":0,"seconds":0.0}]})"), std::string::npos) << stored;
}

TEST_F(LevelTimeStatManagerTest, ARunningLevelSurvivesARelaunchAndItsTimeStartsFromTheStoredStart) {
    LevelTimeStatManager& tracker = Launch();
    tracker.StartLevel(7);
    StepSeconds(2.0);
    tracker.PauseLevel(7);
    Save();
    // The process is killed after the Save event, before the tracker is destroyed.
    const std::string stored = Engine::PlayerPrefs::GetString(LevelTimeStatManager::DataKey);
    EndRuntime();
    StartRuntime();
    Engine::PlayerPrefs::SetString(LevelTimeStatManager::DataKey, stored);
    LevelTimeStatManager& next = Boot(true);
    ASSERT_NE(next.Find(7), nullptr);
    EXPECT_NEAR(next.Find(7)->seconds, 2.0, 0.05);
    EXPECT_FALSE(next.Find(7)->tracking);
}

TEST_F(LevelTimeStatManagerTest, UnreadableStoredTimingsAreKeptAsideAndTheTrackerStartsEmpty) {
    WriteGameConfig();
    StartRuntime();
    Engine::PlayerPrefs::SetString("timeStatsData", "{not json");
    LevelTimeStatManager::Inject();
    LevelTimeStatManager& tracker = *LevelTimeStatManager::Instance();
    EXPECT_TRUE(tracker.Stats().empty());
    EXPECT_TRUE(Log().ContainsFragment("Stored level timings are unreadable"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("timeStatsData.unreadable"), "{not json");
}

TEST_F(LevelTimeStatManagerTest, StoredTimingsWithNumbersOutOfRangeAreKeptAside) {
    for (const std::string text : {R"({"list":[{"finish":1e19}]})", R"({"list":[{"level":-0.5}]})"}) {
        SCOPED_TRACE(text);
        WriteGameConfig();
        StartRuntime();
        Engine::PlayerPrefs::SetString("timeStatsData", text);
        LevelTimeStatManager::Inject();
        EXPECT_TRUE(LevelTimeStatManager::Instance()->Stats().empty());
        EXPECT_EQ(Engine::PlayerPrefs::GetString("timeStatsData.unreadable"), text);
        EndRuntime();
    }
}

TEST_F(LevelTimeStatManagerTest, WithoutASenderAFinishedLevelStaysStored) {
    LevelTimeStatManager& tracker = Launch();
    LevelTimeStatManager::SetTimingSender({});
    tracker.StartLevel(1);
    tracker.FinishLevel(1);
    ASSERT_NE(tracker.Find(1), nullptr);
    EXPECT_TRUE(tracker.Find(1)->finished);
    EXPECT_TRUE(Log().ContainsFragment("No Firebase analytics adapter"));
}

TEST_F(LevelTimeStatManagerTest, AMeasurementTheSenderCouldNotHandOverStaysForTheNextTry) {
    LevelTimeStatManager& tracker = Launch();
    bool adapterThere = false;
    LevelTimeStatManager::SetTimingSender([this, &adapterThere](uint64_t level, double seconds) {
        if (!adapterThere)
            return false;
        sent_.emplace_back(level, seconds);
        return true;
    });
    tracker.StartLevel(1);
    tracker.FinishLevel(1);
    ASSERT_NE(tracker.Find(1), nullptr);
    EXPECT_TRUE(tracker.Find(1)->finished);
    EXPECT_FALSE(Log().ContainsFragment("Sent level timing"));
    adapterThere = true;
    Engine::Application::SetFocus(false);  // focus loss tries the finished ones again
    EXPECT_EQ(tracker.Find(1), nullptr);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].first, 1u);
}

TEST_F(LevelTimeStatManagerTest, DestructionFinishesEveryMeasurement) {
    LevelTimeStatManager& tracker = Launch(false);
    tracker.StartLevel(1);
    StepSeconds(1.0);
    Engine::DestroyImmediate(&tracker.gameObject());
    EXPECT_TRUE(Log().ContainsFragment("Finished level: 1 - "));
    EXPECT_EQ(LevelTimeStatManager::Instance(), nullptr);
}

TEST_F(LevelTimeStatManagerTest, ALevelFinishedAtQuitWhileOfflineIsSentAtTheNextOnlineLaunch) {
    LevelTimeStatManager& tracker = Launch(false);
    tracker.StartLevel(1);
    StepSeconds(2.0);
    Engine::Application::Quit();  // the Save event stores the level as still running
    LevelTimeStatManager& next = Relaunched();
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].first, 1u);
    EXPECT_NEAR(sent_[0].second, 2.0, 0.05);
    EXPECT_TRUE(next.Stats().empty());
    next.StartLevel(1);  // nothing stale holds the level
}

TEST_F(LevelTimeStatManagerTest, TheEntryMakesOnePersistentTracker) {
    WriteGameConfig();
    StartRuntime();
    LevelTimeStatManager::RegisterLoadTimeEntries();
    EXPECT_TRUE(LoadTimeEntries::IsRegistered(LoadStage::BeforeFirstScene, "LevelTimeStatManager"));
    LevelTimeStatManager::Inject();
    LevelTimeStatManager::Inject();
    EXPECT_EQ(Engine::FindObjectsOfType<LevelTimeStatManager>().size(), 1u);
    EXPECT_EQ(LevelTimeStatManager::Instance()->gameObject().Name(), "LevelTimeStatManager");
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::GameUtilities::Testing
