#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRoots.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/PauseStateManager.h"

namespace CorvaneGames::Pellmark {
namespace {

class PauseAndSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalEventsManager::Inject();
        PauseStateManager::Inject();
        GlobalEventsManager::Save().Subscribe({this, &PauseAndSaveTest::OnSave});
    }
    void OnSave() { ++saves_; }

    Engine::Runtime runtime_;
    int saves_ = 0;
};

TEST_F(PauseAndSaveTest, GlobalEventsHostIsAPersistentNamedObject) {
    Engine::GameObject* host = Engine::GameObject::Find("Global Events Manager");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetComponent<GlobalEventsManager>(), nullptr);
    EXPECT_TRUE(runtime_.Scenes().IsPersistent(host));
    EXPECT_EQ(GlobalEventsManager::Instance(), host->GetComponent<GlobalEventsManager>());
}

TEST_F(PauseAndSaveTest, FocusLostThenPausedSavesOnceAndResumingOnceMore) {
    Engine::Application::SetFocus(false);
    EXPECT_TRUE(PauseStateManager::Paused().Value());
    Engine::Application::SetPaused(true);
    EXPECT_EQ(saves_, 1);
    Engine::Application::SetPaused(false);
    EXPECT_TRUE(PauseStateManager::Paused().Value());  // still without focus
    Engine::Application::SetFocus(true);
    EXPECT_FALSE(PauseStateManager::Paused().Value());
    EXPECT_EQ(saves_, 2);
}

TEST_F(PauseAndSaveTest, QuitSavesOnceWhateverThePauseState) {
    Engine::Application::SetPaused(true);
    ASSERT_EQ(saves_, 1);
    Engine::Application::Quit();
    EXPECT_EQ(saves_, 2);
}

TEST_F(PauseAndSaveTest, OutsideGetterHoldsThePauseUntilItLetsGo) {
    bool held = true;
    PauseStateManager::Instance()->SetExternalPauseStateGetter([&] { return held; });
    Engine::Application::SetFocus(false);
    Engine::Application::SetFocus(true);
    EXPECT_TRUE(PauseStateManager::Paused().Value());
    held = false;
    Engine::Application::SetPaused(false);  // repeats the current state: no notification
    EXPECT_TRUE(PauseStateManager::Paused().Value());
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    EXPECT_FALSE(PauseStateManager::Paused().Value());
    EXPECT_EQ(saves_, 2);
}

TEST_F(PauseAndSaveTest, AbsentOutsideGetterIsRefusedAndThePreviousOneStays) {
    PauseStateManager* manager = PauseStateManager::Instance();
    manager->SetExternalPauseStateGetter([] { return true; });
    try {
        manager->SetExternalPauseStateGetter({});
        FAIL() << "expected an argument error";
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "externalPauseStateGetter");
        EXPECT_EQ(std::string(error.what()),
                  "You cannot set a null external pause state getter (Parameter 'externalPauseStateGetter')");
    }
    Engine::Application::SetFocus(false);
    Engine::Application::SetFocus(true);
    EXPECT_TRUE(PauseStateManager::Paused().Value());  // the previous getter still holds it
}

TEST_F(PauseAndSaveTest, DestroyedHostStopsListening) {
    Engine::DestroyImmediate(Engine::GameObject::Find("Global Events Manager"));
    Engine::Application::SetFocus(false);
    EXPECT_EQ(saves_, 0);
}

// Each notification, then the pause state after it.
struct PauseStep {
    enum Kind { Focus, Pause } kind;
    bool value;
    bool pausedAfter;
};

TEST_F(PauseAndSaveTest, PauseStateFollowsFocusAndPause) {
    const std::vector<PauseStep> steps = {
        {PauseStep::Pause, true, true},   {PauseStep::Focus, false, true}, {PauseStep::Pause, false, true},
        {PauseStep::Focus, true, false},  {PauseStep::Focus, false, true}, {PauseStep::Focus, true, false},
    };
    int expectedSaves = 0;
    bool previous = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        const PauseStep& step = steps[i];
        if (step.kind == PauseStep::Focus) {
            Engine::Application::SetFocus(step.value);
        } else {
            Engine::Application::SetPaused(step.value);
        }
        EXPECT_EQ(PauseStateManager::Paused().Value(), step.pausedAfter) << "step " << i;
        if (step.pausedAfter != previous) ++expectedSaves;
        previous = step.pausedAfter;
        EXPECT_EQ(saves_, expectedSaves) << "step " << i;
    }
}

}  // namespace
}  // namespace CorvaneGames::Pellmark
