/*
 * Runs the startup sequencer in virtual time from the loading phase to the activated game scene.
 * Prepare writes the assets and starts the runtime, AddSequencer creates the component and records
 * its events, and stepping time lets the chain advance. Anything the sequencer is to find, such as
 * a stored version, a consent value or an ad id source, has to be set between those two calls. The
 * outcome is read from the recorded progress, the sequencer's static counters, the log and the
 * stored player data.
 */
#include "modules/gameutilities/GameInitializeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugPanel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "framework/gameutilities/PlayerData.h"
#include "framework/gameutilities/PlayerDataManager.h"
#include "framework/runtime/AdIdUtility.h"
#include "modules/analytics/Brisko.h"
#include "modules/consent/PopupModuleFixture.h"
#include "modules/update/Grisk.h"
#include "sdk/facebook/FacebookSdk.h"

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

// Without the modules' configuration assets every module reports a failure at once, which the sequencer
// counts like any other report.
class GameInitializeManagerTest : public ModuleTesting::PopupModuleFixture {
protected:
    // gameConfigFields is pasted as raw JSON directly after the scenesInBuild array, so it must be
    // empty or begin with a comma, as in `, "TestDeviceIds": []`. All assets are written before
    // StartRuntime; a test with further assets writes them before it calls this.
    void Prepare(const std::string& gameConfigFields = "") {
        std::ifstream settings(std::string(QUIVER_SOURCE_DIR) + "/assets/Config/KelmoSettings.json");
        std::stringstream text;
        text << settings.rdbuf();
        WriteAsset("Config/KelmoSettings", text.str());
        WriteAsset("Config/GameConfig", R"({"type": "GameConfig", "fields": {"_logFlags": "All", "sceneId": 1,
            "scenesInBuild": ["Loading", "MainGame"])" +
                                            gameConfigFields + "}}");
        // The GameRoot object lets a test see that this scene's content was really loaded, beyond
        // the active scene's name.
        WriteAsset("Scenes/MainGame", R"({"type": "Scene", "roots": [{"name": "GameRoot"}]})");
        StartRuntime();
        SetOnline(true);
    }

    // Both events are subscribed before the caller steps a frame, so progress_ and finished_ cover
    // the stepped part of the run from its beginning.
    GameInitializeManager& AddSequencer() {
        auto* sequencer = Engine::GameObject::Create("Loader")->AddComponent<GameInitializeManager>();
        sequencer->InitializationProgressChanged().Subscribe(
            {this, [this](float value) { progress_.push_back(value); }});
        sequencer->InitializationFinished().Subscribe({this, [this] { ++finished_; }});
        return *sequencer;
    }

    std::vector<float> progress_;
    int finished_ = 0;
};

TEST_F(GameInitializeManagerTest, WhenEveryModuleReportsTheBarFillsAndTheGameSceneActivates) {
    Prepare();
    AddSequencer();
    StepFrames(1);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);  // the screen's refresh rate
    // One frame plus 0.2 s is still below the start delay, so no progress may have been announced.
    StepSeconds(0.2);
    EXPECT_TRUE(progress_.empty());  // the 0.25 s start delay
    StepSeconds(1.0);
    EXPECT_EQ(GameInitializeManager::TotalSteps(), 11);
    // The counter rests at 10 although the bar ends at 1.0. Dividing it by TotalSteps() would give
    // 10/11, about 0.91, so it can't stand in for the announced value.
    EXPECT_EQ(GameInitializeManager::InitializationProgress(), 10);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "MainGame");
    ASSERT_NE(Engine::GameObject::Find("GameRoot"), nullptr);
    ASSERT_NE(Engine::GameObject::Find("Loader"), nullptr);  // persistent
    // Each report adds 1/11; the values never fall.
    for (size_t i = 1; i < progress_.size(); ++i)
        EXPECT_GE(progress_[i], progress_[i - 1] - 1e-6f);
    EXPECT_NEAR(progress_.back(), 1.0f, 1e-6f);
    std::vector<int> stepsSeen;
    for (float value : progress_) {
        // Turns a bar value back into whole steps: 0.15 * 11 = 1.65 gives 1, so values between two
        // reports fall on the same step. The small addend guards against float rounding, where
        // 3/11 * 11 might come out as 2.99999 and be floored to 2.
        const int steps = static_cast<int>(std::floor(value * 11.0f + 1e-4f));
        if (stepsSeen.empty() || stepsSeen.back() != steps)
            stepsSeen.push_back(steps);
    }
    // Starting at 0 and naming each number once shows that the bar passes through every step and
    // doesn't jump over one.
    EXPECT_EQ(stepsSeen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Another second of frames shows that the finished event isn't raised again.
    StepSeconds(1.0);
    EXPECT_EQ(finished_, 1);
}

// The popups and the update configuration are written before Prepare, because Prepare ends by
// starting the runtime.
TEST_F(GameInitializeManagerTest, AForcedUpdateHoldsTheChainAtTheGate) {
    CopyShippedPopups();
    WriteAsset("Config/GriskConfig",
               R"({"type": "GriskConfig", "fields": {"minimumVersion": "9.0", "forceUpdate": true,
        "griskPopupPrefab": "UI/Modules/UpdateRequiredPopup"}})");
    Prepare();
    AddSequencer();
    StepSeconds(2.0);
    EXPECT_NE(Engine::GameObject::Find("UpdateRequiredPopup(Clone)"), nullptr);
    EXPECT_EQ(GameInitializeManager::InitializationProgress(),
              4);  // player data, consent, Quellin, vibration
    // No log line with these tags means that the modules behind the gate haven't logged anything,
    // so the chain didn't run on behind the popup.
    EXPECT_FALSE(Log().ContainsFragment("[BRISKO]"));
    EXPECT_FALSE(Log().ContainsFragment("[DRAVIK]"));
    EXPECT_FALSE(Log().ContainsFragment("[FENDREL]"));
    EXPECT_EQ(finished_, 0);
    EXPECT_NE(Engine::SceneManager::GetActiveScene().Name(), "MainGame");
}

// One row of the version check: the version stored by the previous run, the running one, whether
// that counts as an update, and what is stored afterwards.
struct VersionCase {
    const char* stored;
    const char* running;
    bool updated;
    const char* storedAfter;
};

TEST_F(GameInitializeManagerTest, TheNewVersionCheckComparesDottedVersions) {
    // Parts are compared as numbers: in 1.2 -> 1.10 the 10 beats the 2, while a text comparison
    // would put "1.10" first. A downgrade from 2.0 to 1.9 is no update, yet the running version is
    // still stored. A stored text that isn't a version is neither an update nor overwritten.
    const VersionCase cases[] = {
        {"1.2", "1.10", true, "1.10"},
        {"1.10", "1.10", false, "1.10"},
        {"2.0", "1.9", false, "1.9"},
        {"beta", "1.10", false, "beta"},
    };
    for (const VersionCase& c : cases) {
        // Each row gets a new runtime. The test framework has already called SetUp once and calls
        // TearDown at the end, so the loop closes the open setup first and leaves the last one
        // open. progress_ and finished_ are not reset by this class and would add up over the
        // rows.
        TearDown();
        SetUp();
        Prepare();
        Runtime().App().version = c.running;
        // The player data is initialized here so that the stored version can be planted before the
        // sequencer reads it.
        PlayerDataManager::Instance().Initialize();
        PlayerData::SetAppVersion(c.stored);
        AddSequencer();
        StepSeconds(1.0);
        EXPECT_EQ(GameInitializeManager::GameUpdated(), c.updated) << c.stored << " -> " << c.running;
        EXPECT_EQ(PlayerData::AppVersion(), c.storedAfter) << c.stored << " -> " << c.running;
    }
}

TEST_F(GameInitializeManagerTest, TestDevicesAreAskedForOnlyWithAList) {
    Prepare(R"(, "OpenDebugMenuOnTestDevices": true, "TestDeviceIds": [])");
    int requests = 0;
    AdIdUtility::SetSource([&requests](AdIdUtility::AdIdCallback callback) {
        ++requests;
        callback(std::string("device-1"));
    });
    AddSequencer();
    StepSeconds(1.0);
    // With the option on but no ids listed, no ad id is requested at all.
    EXPECT_EQ(requests, 0);
}

TEST_F(GameInitializeManagerTest, AListedDeviceOpensTheDebugPanel) {
    Prepare(R"(, "OpenDebugMenuOnTestDevices": true, "TestDeviceIds": ["device-0", "device-1"])");
    AdIdUtility::SetSource([](AdIdUtility::AdIdCallback callback) { callback(std::string("device-1")); });
    AddSequencer();
    StepSeconds(1.0);
    EXPECT_TRUE(Log().ContainsFragment("Ad Id is in the testers list. Opening mediation debug panel."));
    EXPECT_TRUE(Engine::DebugPanel::Current().IsInitialized());
}

TEST_F(GameInitializeManagerTest, AnEmptyOrUnlistedAdIdOnlyWritesItsDebugLine) {
    struct AdIdCase {
        std::optional<std::string> adId;
        const char* line;
    };
    const AdIdCase cases[] = {{std::string(), "Ad ID is invalid."},
                              {std::nullopt, "Ad ID is invalid."},
                              {std::string("device-9"), "Ad Id isn't in the testers list."}};
    for (const AdIdCase& c : cases) {
        TearDown();
        SetUp();
        Prepare(R"(, "OpenDebugMenuOnTestDevices": true, "TestDeviceIds": ["device-1"])");
        // The source answers inside the request, and each round installs its own for the current
        // row.
        AdIdUtility::SetSource([&c](AdIdUtility::AdIdCallback callback) { callback(c.adId); });
        AddSequencer();
        StepSeconds(1.0);
        EXPECT_TRUE(Log().Contains(Engine::LogLevel::Info, Plain("GAMEINITIALIZEMANAGER", c.line))) << c.line;
        EXPECT_FALSE(Engine::DebugPanel::Current().IsInitialized()) << c.line;
    }
}

TEST_F(GameInitializeManagerTest, TheSocialSdkGetsTheStoredConsent) {
    Prepare();
    // The consent is planted before the sequencer exists, and it comes back as the `true` in the
    // last SDK call below. Comparing the whole vector also fixes the order of the three calls.
    Engine::PlayerPrefs::SetInt("userConsent", 1);
    AddSequencer();
    StepSeconds(1.0);
    EXPECT_EQ(Sdk::FacebookSdk::Instance().Calls(),
              (std::vector<std::string>{"Init", "ActivateApp", "SetAdvertiserTrackingEnabled(true)"}));
}

TEST_F(GameInitializeManagerTest, AFailedSocialSdkStartIsLogged) {
    Prepare();
    Sdk::FacebookSdk::Instance().SetInitSucceeds(false);
    AddSequencer();
    StepSeconds(1.0);
    EXPECT_TRUE(Log().ContainsFragment("Failed to Initialize the Facebook SDK"));
    // A failing social SDK doesn't hold up the chain: the finished event still comes once.
    EXPECT_EQ(finished_, 1);
}

TEST_F(GameInitializeManagerTest, QuittingEndsTheFirstSession) {
    Prepare();
    AddSequencer();
    StepSeconds(1.0);
    EXPECT_TRUE(PlayerData::FirstSession());
    Engine::Application::Quit();
    EXPECT_FALSE(PlayerData::FirstSession());
}

TEST_F(GameInitializeManagerTest, TheEndOfTheFirstSessionIsStoredForTheNextLaunch) {
    Prepare();
    AddSequencer();
    StepSeconds(1.0);
    Engine::Application::Quit();
    // Unlike the table tests, this one runs no TearDown and SetUp in between, so what Quit stored
    // is still there for the second start.
    Prepare();  // the next launch, on the same data folder
    AddSequencer();
    StepSeconds(1.0);
    EXPECT_FALSE(PlayerData::FirstSession());
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::GameUtilities
