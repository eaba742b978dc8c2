/*
 * Runs the ad module end to end on the simulated network, with the engine's runtime built over a
 * fresh data directory for the test. The test registers the modules' load-time entries, gives them
 * a first scene, starts the modules as the loading scene would, then steps the runtime and reads
 * flags and events from the Dravik facade. The order carries meaning: entries are registered
 * before they are run, a scene is active before the after-scene entries run, and handlers are
 * subscribed before the shows they observe.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/inventory/Fendrel.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/ads/Dravik.h"
#include "modules/ads/simulated/DummyMediationService.h"
#include "modules/ads/simulated/SimulatedMediation.h"
#include "modules/remoteconfig/Quellin.h"

namespace CorvaneGames::DravikModule {
namespace {

using Pellmark::LoadStage;
using Pellmark::LoadTimeEntries;

// The executable's start-up on the shipped assets, with the simulated network registered as the
// executable does it, followed by the loading scene's start of the modules: every ad kind loads and shows.
class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's data:
        // process 4242 works in quiver-headless-ads-4242.
        dataDir_ =
            std::filesystem::temp_directory_path() / ("quiver-headless-ads-" + std::to_string(::getpid()));
        // Process ids are reused, so a directory left by a run that ended early is emptied first;
        // removing a missing path is no error.
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        Engine::RuntimeOptions options;
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        options.dataPath = dataDir_.string();
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }
    void TearDown() override {
        // The runtime goes before its data directory, so nothing it does while shutting down can
        // meet a path already removed.
        runtime_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(HeadlessRunTest, TheSimulatedNetworkLoadsAndShowsEveryKind) {
    LoadTimeEntries::RegisterFrameworkEntries();
    Services::Dummy::RegisterSimulatedMediation();
    Pellmark::Fendrel::RegisterLoadTimeEntries();
    Dravik::RegisterLoadTimeEntries();
    QuellinModule::Quellin::RegisterLoadTimeEntries();
    LoadTimeEntries::RunBeforeFirstScene();
    // The first scene: the modules need only that one has loaded, not what it holds.
    ASSERT_TRUE(Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("FirstScene")));
    LoadTimeEntries::RunAfterFirstScene();
    // Compares addresses, and stops the test on a mismatch because the steps below rely on the
    // simulated service's answers.
    ASSERT_EQ(Dravik::Service(), &Services::Dummy::DummyMediationService::Instance());
    EXPECT_TRUE(QuellinModule::Quellin::IsRegistered(Dravik::Config()));

    // The loading scene starts the remote configuration and the inventory, then the ad module.
    QuellinModule::Quellin::Instance().Initialize();
    Pellmark::Fendrel::Instance().Initialize();
    std::vector<Pellmark::InitializationResult> heard;
    // The waiter is added before the start and no time is stepped in between, so the one-element
    // list checks that the answer comes once and within Initialize.
    Dravik::Instance().WhenReady(
        [&heard](Pellmark::InitializationResult result) { heard.push_back(result); });
    Dravik::Instance().Initialize();
    EXPECT_EQ(heard,
              (std::vector<Pellmark::InitializationResult>{Pellmark::InitializationResult::Initialized}));

    int bannersShown = 0;
    Dravik::BannerShown().Subscribe([&bannersShown] { ++bannersShown; });
    runtime_->StepSeconds(3.5);
    EXPECT_TRUE(Dravik::IsBannerShowing()) << "the banner shows itself once loaded";
    EXPECT_EQ(bannersShown, 1);
    EXPECT_TRUE(Dravik::IsInterstitialLoaded());
    ASSERT_TRUE(Dravik::IsRewardedVideoLoaded());

    std::vector<std::string> seen;
    Dravik::InterstitialShown().Subscribe([&seen] { seen.push_back("InterstitialShown"); });
    Dravik::InterstitialClosed().Subscribe([&seen] { seen.push_back("InterstitialClosed"); });
    Dravik::AppOpenClosed().Subscribe([&seen] { seen.push_back("AppOpenClosed"); });
    Dravik::ShowInterstitial("VictoryScreenIntersShow");
    Dravik::ShowRewardedVideo([&seen] { seen.push_back("reward"); }, [&seen] { seen.push_back("no reward"); },
                              "GetMoreCoinsRewardShow");
    Dravik::LoadAppOpen();
    runtime_->StepSeconds(3.5);
    ASSERT_TRUE(Dravik::IsAppOpenLoaded());
    Dravik::ShowAppOpen("AppResume");

    EXPECT_EQ(seen, (std::vector<std::string>{"InterstitialShown", "InterstitialClosed", "reward",
                                              "AppOpenClosed"}));
    // One show was counted after the first load; two more make 3, so ShowAppOpen has added none by
    // this point.
    EXPECT_EQ(bannersShown, 3) << "the banner came back after the interstitial and the rewarded video";
    runtime_->StepSeconds(3.5);
    EXPECT_TRUE(Dravik::IsInterstitialLoaded() && Dravik::IsRewardedVideoLoaded() &&
                Dravik::IsAppOpenLoaded())
        << "each kind loads again after it closed";
}

}  // namespace
}  // namespace CorvaneGames::DravikModule
