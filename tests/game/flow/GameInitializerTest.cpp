#include "game/flow/GameInitializer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameFlowTestFixture.h"
#include "sdk/analytics/OnlineServices.h"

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
    // The reminders were handed over (and dropped by the notification module, which did not start).
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("tomorrow"));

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
