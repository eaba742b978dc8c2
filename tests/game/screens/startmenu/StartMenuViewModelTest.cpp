/*
 * Presses the buttons of an opened start menu and watches two results: whether the view stays
 * active and whether a spline follower in the scene starts to move. SetUp wires the view by hand,
 * puts the view model in a module and opens it, so a test begins with the menu already open. The
 * walking tests create the path and the player only after that, so the menu cannot have picked
 * them up while opening.
 */
#include "game/screens/startmenu/StartMenuViewModel.h"

#include <gtest/gtest.h>

#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/combat/player/PlayerController.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using ScreenTesting::AddButton;

class StartMenuViewModelTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        screen_ = ScreenTesting::MakeScreen<Views::StartMenuView, ViewModels::StartMenuViewModel>("StartMenu");
        screen_.view->tapToPlayButton = Engine::Handle<Engine::UI::Button>(AddButton(*screen_.content, "Play"));
        screen_.view->dailyRewardButton = Engine::Handle<Engine::UI::Button>(AddButton(*screen_.content, "Daily"));
        screen_.view->shopButton = Engine::Handle<Engine::UI::Button>(AddButton(*screen_.content, "Shop"));
        ScreenTesting::MakeModule({screen_.viewModel});
        screen_.viewModel->Open();
        StepSeconds(0.2);
    }

    ScreenTesting::Screen<Views::StartMenuView, ViewModels::StartMenuViewModel> screen_;
};

TEST_F(StartMenuViewModelTest, TapToPlayClosesTheMenuAndUnbindsItsButtons) {
    screen_.view->TapToPlayButton()->Press();
    StepSeconds(0.2);
    EXPECT_FALSE(screen_.view->IsActive());
    // A closed menu may keep no listener on its buttons, including the two that were not pressed.
    EXPECT_EQ(screen_.view->TapToPlayButton()->onClick.ListenerCount(), 0);
    EXPECT_EQ(screen_.view->ShopButton()->onClick.ListenerCount(), 0);
    EXPECT_EQ(screen_.view->DailyRewardButton()->onClick.ListenerCount(), 0);
}

TEST_F(StartMenuViewModelTest, TheDailyRewardButtonLeavesTheMenuOpen) {
    screen_.view->DailyRewardButton()->Press();
    // The same 0.2 seconds in which the other two buttons close the menu, so a delayed close would
    // show here too.
    StepSeconds(0.2);
    EXPECT_TRUE(screen_.view->IsActive());
}

TEST_F(StartMenuViewModelTest, TheShopButtonClosesTheMenu) {
    screen_.view->ShopButton()->Press();
    StepSeconds(0.2);
    EXPECT_FALSE(screen_.view->IsActive());
}

TEST_F(StartMenuViewModelTest, TapToPlaySetsTheCharacterWalkingOnItsPath) {
    Engine::GameObject* pathObject = Engine::GameObject::Create("Path");
    auto* path = pathObject->AddComponent<Engine::SplinePath>();
    path->points = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    Engine::GameObject* player = Engine::GameObject::Create("Player");
    auto* follower = player->AddComponent<Engine::SplineFollower>();
    auto* rig = player->AddComponent<PlayerController>();
    follower->SetPath(path);
    // Paused by hand so that the press has something to undo; the assert below confirms that a
    // frame step does not resume it.
    follower->Pause();
    StepFrames(1);
    ASSERT_TRUE(follower->IsPaused());

    screen_.view->TapToPlayButton()->Press();
    // No frame is stepped after the press, so both the rig's value and the follower's movement
    // must be set inside Press itself.
    EXPECT_FLOAT_EQ(rig->firstSessionTime, 2.0f);
    EXPECT_TRUE(follower->IsMoving());
}

// The rig's first waypoint stops its follower for the menu; play starts the walk again from the beginning.
TEST_F(StartMenuViewModelTest, TapToPlayRestartsAFollowerTheMenuStopped) {
    Engine::GameObject* pathObject = Engine::GameObject::Create("Path");
    auto* path = pathObject->AddComponent<Engine::SplinePath>();
    path->points = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    Engine::GameObject* player = Engine::GameObject::Create("Player");
    auto* follower = player->AddComponent<Engine::SplineFollower>();
    player->AddComponent<PlayerController>();
    follower->SetPath(path);
    // Time passes before the stop so that the player can leave z 0; the check for z 0 after the
    // press then tells a restart from a resume.
    StepSeconds(0.5);
    follower->Stop();
    StepFrames(1);

    screen_.view->TapToPlayButton()->Press();
    EXPECT_TRUE(follower->IsMoving());
    EXPECT_FLOAT_EQ(player->transform().position().z, 0.0f);
    // One second must carry the player more than 1 unit along z, so a follower that only reports
    // moving fails here.
    StepSeconds(1.0);
    EXPECT_GT(player->transform().position().z, 1.0f);
}

}  // namespace
