#include "game/flow/GameInitializer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameFlowTestFixture.h"
#include "sdk/analytics/OnlineServices.h"
#include "support/SandboxFolders.h"

namespace GameFlowTesting {
namespace {

using Controller::GameInitializer;

// A loading scene whose modules all fail to start (no configurations, no mediation service): the chain
// still ends in the main scene.
class GameInitializerTest : public GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        WriteAsset("Scenes/MainGame", R"({ "type": "Scene", "roots": [ { "name": "MainRoot" } ] })");
    }

    void StartLoadingScene() {
        Engine::GameObject* root = Engine::GameObject::Create("Loading");
        bar_ = Engine::GameObject::Create("Bar", &root->transform())->AddComponent<Engine::UI::Slider>();
        bar_->SetMaxValue(100.0f);
        initializer_ = root->AddComponent<GameInitializer>();
        initializer_->loading = bar_;
    }

    bool MainSceneLoaded() { return Engine::GameObject::Find("MainRoot") != nullptr; }

    Engine::Handle<Engine::UI::Slider> bar_;
    GameInitializer* initializer_ = nullptr;
};

TEST_F(GameInitializerTest, FailedModulesStillLeadToTheNotificationsTheBarAndTheMainScene) {
    StartLoadingScene();
    StepFrames(2);
    EXPECT_TRUE(Log().ContainsFragment("Entering Game..."));
    // The reminders were handed over and dropped by the notification module, which did not start: none is
    // recorded as scheduled, so a later launch schedules them.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("tomorrow"));

    StepSeconds(4.8);
    EXPECT_FALSE(MainSceneLoaded());
    EXPECT_GT(bar_->value(), 50.0f);
    EXPECT_LT(bar_->value(), 100.0f);
    StepSeconds(0.4);
    EXPECT_TRUE(MainSceneLoaded());
}

TEST_F(GameInitializerTest, AFailedOnlineServicesStartIsLoggedAndIgnored) {
    Sdk::OnlineServices::Instance().SetInitializationError("no network");
    StartLoadingScene();
    StepSeconds(5.5);
    EXPECT_TRUE(Log().ContainsFragment("no network"));
    EXPECT_TRUE(MainSceneLoaded());
}

}  // namespace
}  // namespace GameFlowTesting

namespace GameFlowTesting {
namespace {

// The shipped loading scene, from the project's own assets, leads into the shipped main scene.
TEST(ShippedLoadingSceneTest, LeadsIntoTheMainScene) {
    TestSupport::SandboxFolders folders("shipped-loading");
    Engine::LogCapture capture;
    Engine::RuntimeOptions options = folders.Options();
    options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
    Engine::Runtime runtime(options);
    // The player answered the consent prompt at an earlier launch; the device is offline, so nothing leaves it.
    Engine::PlayerPrefs::SetInt("userConsent", 1);
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Loading"));
    runtime.StepSeconds(15.0);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "MainGame");
    EXPECT_NE(Engine::GameObject::Find("Managers"), nullptr);
}

}  // namespace
}  // namespace GameFlowTesting
