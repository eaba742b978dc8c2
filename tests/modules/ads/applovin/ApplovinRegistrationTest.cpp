/*
 * Runs the load-time entries of the ad, analytics and remote config modules against the shipped
 * assets and checks which service, config and bridge end up registered. Each test gets its own
 * engine runtime over an empty temporary data directory, which is removed again at the end.
 * RunEntries registers the entries, runs those due before the first scene, activates a scene and
 * then runs those due after it. Whether the simulated network is registered ahead of the AppLovin
 * adapter decides which service the facade holds.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/admost/QZAdmostBridge.h"
#include "modules/ads/Dravik.h"
#include "modules/ads/applovin/ApplovinMediationService.h"
#include "modules/ads/simulated/DummyMediationService.h"
#include "modules/ads/simulated/SimulatedMediation.h"
#include "modules/analytics/admost/IAdmostSdkBridge.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/remoteconfig/admost/AdmostRemoteConfigService.h"

namespace CorvaneGames::DravikModule {
namespace {

using Pellmark::LoadTimeEntries;
using Services::Applovin::ApplovinMediationService;

// The executable's load-time entries on the shipped assets, with the ad network entries in the order the
// executable registers them.
class ApplovinRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart. Tests within one
        // process share the path, so it is emptied before use.
        dataDir_ = std::filesystem::temp_directory_path() / ("quiver-applovin-entries-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        Engine::RuntimeOptions options;
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        options.dataPath = dataDir_.string();
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }
    void TearDown() override {
        // The runtime ends first, so its data directory is not removed while it is still in use.
        runtime_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    // A failed ASSERT_TRUE in here leaves only this helper: the entries for after the first scene
    // are skipped, but the calling test goes on.
    void RunEntries(bool withSimulatedNetwork) {
        LoadTimeEntries::RegisterFrameworkEntries();
        if (withSimulatedNetwork)
            Services::Dummy::RegisterSimulatedMediation();
        ApplovinMediationService::RegisterLoadTimeEntries();
        AdmostBridge::QZAdmostBridge::RegisterLoadTimeEntries();
        QuellinModule::Services::Admost::AdmostRemoteConfigService::RegisterLoadTimeEntries();
        Dravik::RegisterLoadTimeEntries();
        QuellinModule::Quellin::RegisterLoadTimeEntries();
        LoadTimeEntries::RunBeforeFirstScene();
        // The first scene: the modules need only that one has loaded, not what it holds.
        ASSERT_TRUE(Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("FirstScene")));
        LoadTimeEntries::RunAfterFirstScene();
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(ApplovinRegistrationTest, TheSimulatedNetworkRegisteredFirstStaysTheFacadesService) {
    RunEntries(true);
    EXPECT_EQ(Dravik::Service(), &Services::Dummy::DummyMediationService::Instance());
    const Services::Applovin::ApplovinMediationServiceConfig* config = ApplovinMediationService::Instance().ServiceConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->ApplicationID().empty());
    // Looked up by address: the object registered for remote values must be the very config the
    // adapter reads.
    EXPECT_TRUE(QuellinModule::Quellin::IsRegistered(config));
    EXPECT_NE(QuellinModule::Quellin::FindService("AdmostRemoteConfigService"), nullptr);
    EXPECT_EQ(BriskoModule::Services::Admost::IAdmostSdkBridge::Installed(), &AdmostBridge::QZAdmostBridge::Instance());
    ASSERT_NE(AdmostBridge::QZAdmostBridge::Config(), nullptr);
    EXPECT_FALSE(AdmostBridge::QZAdmostBridge::Config()->AndroidAppId.empty());
}

TEST_F(ApplovinRegistrationTest, AloneTheAdapterIsRegisteredBeforeTheFacadeStarts) {
    RunEntries(false);
    // With nothing registered ahead of it, the adapter takes the place the simulated network holds
    // in the test above.
    EXPECT_EQ(Dravik::Service(), &ApplovinMediationService::Instance());
}

}  // namespace
}  // namespace CorvaneGames::DravikModule
