/*
 * Checks that the mission screen turns stored kill counters into goals, reward labels and claim
 * buttons, and that a claim writes the right values back. MissionScreen builds the view in code
 * and is mixed into two fixtures, one with the plain game flow and one with an ad service. Tests
 * put counters into PlayerData, press a button of the view and read PlayerData, the labels or the
 * coins. The view model takes its figures from PlayerData when it opens or when GetScrollSelection
 * runs, so counters have to be stored before one of these.
 */
#include "game/screens/missions/MissionViewModel.h"

#include <gtest/gtest.h>

#include "game/flow/services/PlayerData.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/AdScreenFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using Models::PlayerData;
using ScreenTesting::AddButton;
using ScreenTesting::AddChild;
using ViewModels::MissionViewModel;

// Built in any fixture that has a runtime.
struct MissionScreen {
    // Empty until Build fills it, so View() may be called only after that.
    ScreenTesting::Screen<Views::MissionView, MissionViewModel> screen_;

    // Creates game objects, so the runtime of the fixture has to be up first. The handles of the
    // view are filled before the view model goes to the module, because opening the screen already
    // uses the buttons and labels.
    void Build() {
        screen_ = ScreenTesting::MakeScreen<Views::MissionView, MissionViewModel>("Missions");
        Views::MissionView& view = *screen_.view;
        Engine::GameObject& content = *screen_.content;
        auto button = [&content](const char* name) { return Engine::Handle<Engine::UI::Button>(AddButton(content, name)); };
        auto label = [&content](const char* name) {
            return Engine::Handle<Engine::UI::Text>(AddChild<Engine::UI::Text>(content, name));
        };
        view.closeButton = button("Close");
        view.deadButton = button("Dead");
        view.headShotButton = button("Head");
        view.explosionButton = button("Explosion");
        view.adDeadButton = button("AdDead");
        view.adHeadShotButton = button("AdHead");
        view.adExplosionButton = button("AdExplosion");
        view.deadCurrentValue = label("DeadNow");
        view.deadMaxValue = label("DeadMax");
        view.headShotCurrentValue = label("HeadNow");
        view.headShotMaxValue = label("HeadMax");
        view.explosionCurrentValue = label("ExplosionNow");
        view.explosionMaxValue = label("ExplosionMax");
        view.rewardDeadValue = label("DeadReward");
        view.rewardHeadValue = label("HeadReward");
        view.rewardExplosionValue = label("ExplosionReward");
        ScreenTesting::MakeModule({screen_.viewModel});
    }

    Views::MissionView& View() { return *screen_.view; }
};

class MissionViewModelTest : public GameFlowTesting::GameFlowTestFixture, public MissionScreen {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        Build();
    }

    // Steps 0.2 seconds after the call, so that the opening is done before a test reads labels or
    // presses buttons.
    void Open() {
        screen_.viewModel->Open();
        StepSeconds(0.2);
    }
};

// The screen is opened here in SetUp, before a test has stored its counters. The tests therefore
// call GetScrollSelection after storing them and before pressing a claim button.
class MissionRewardedClaimTest : public ScreenTesting::AdScreenFixture, public MissionScreen {
protected:
    void SetUp() override {
        AdScreenFixture::SetUp();
        Build();
        screen_.viewModel->Open();
        StepSeconds(0.2);
    }
};

TEST_F(MissionViewModelTest, CoinLabelsOfTheLadders) {
    // The switch to K comes at 1000: 750 keeps its digits, 1000 loses its zero decimals and 1500
    // keeps one decimal. The trailing space belongs to the label.
    const std::pair<int, const char*> cases[] = {{500, "500 "},   {750, "750 "},   {1000, "1K "},
                                                 {1500, "1.5K "}, {1600, "1.6K "}, {2000, "2K "}};
    for (const auto& [amount, label] : cases) {
        EXPECT_EQ(MissionViewModel::CoinLabel(amount), label);
    }
}

TEST_F(MissionViewModelTest, AFreshPlayerSeesTheFirstStepAndLockedClaims) {
    Open();
    EXPECT_EQ(View().DeadMaxValue()->text(), "10");
    EXPECT_EQ(View().HeadShotMaxValue()->text(), "5");
    EXPECT_EQ(View().ExplosionMaxValue()->text(), "3");
    // rfind with position 0 can match only at the start, so this tests a prefix; whatever follows
    // the space is left open.
    EXPECT_EQ(View().RewardDeadValue()->text().rfind("+500 ", 0), 0u);
    EXPECT_EQ(View().RewardHeadValue()->text().rfind("+500 ", 0), 0u);
    EXPECT_EQ(View().RewardExplosionValue()->text().rfind("+750 ", 0), 0u);
    // With the counters still below the goals 10, 5 and 3, the plain and the video claims are
    // locked alike.
    for (Engine::UI::Button* button : {View().DeadButton(), View().HeadShotButton(), View().ExplosionButton(),
                                       View().AdDeadButton(), View().AdHeadShotButton(), View().AdxplosionButton()}) {
        EXPECT_FALSE(button->interactable()) << button->gameObject().Name();
    }
}

TEST_F(MissionViewModelTest, APlainClaimMovesOneStepAndCarriesTheProgressOver) {
    // 12 against a goal of 10: the claim takes the goal off and leaves 2. The second step asks for
    // 10 again but pays 750, and 2 of 10 locks the button once more.
    PlayerData::SetArrowDeadCount(12);
    Open();
    ASSERT_TRUE(View().DeadButton()->interactable());
    View().DeadButton()->Press();
    EXPECT_EQ(PlayerData::ArrowDeadRewardCount(), 1);
    EXPECT_EQ(PlayerData::ArrowDeadCount(), 2);
    EXPECT_EQ(PlayerData::ArrowDeadMax(), 10);
    EXPECT_EQ(View().RewardDeadValue()->text().rfind("+750 ", 0), 0u);
    EXPECT_FALSE(View().DeadButton()->interactable());
    // The other missions keep their goals.
    EXPECT_EQ(PlayerData::ArrowHeadShotCountMax(), 5);
    EXPECT_EQ(PlayerData::ArrowExplosionShotMax(), 3);
}

TEST_F(MissionViewModelTest, ElevenClaimsBringTheLadderBackToItsFirstStep) {
    PlayerData::SetArrowDeadRewardCount(11);
    // The stored goal of 40 does not survive opening. The goal is worked out again from the number
    // of claims, and 11 claims lead to the first step with goal 10 and reward 500.
    PlayerData::SetArrowDeadMax(40);
    Open();
    EXPECT_EQ(PlayerData::ArrowDeadMax(), 10);
    EXPECT_EQ(View().RewardDeadValue()->text().rfind("+500 ", 0), 0u);
}

TEST_F(MissionViewModelTest, ARewardedClaimWithoutAVideoChangesNothing) {
    // 6 passes the goal of 5, so the step itself is complete and the missing video is what stops
    // the claim.
    PlayerData::SetArrowHeadShotCount(6);
    Open();
    View().AdHeadShotButton()->Press();
    EXPECT_EQ(PlayerData::ArrowHeadRewardCount(), 0);
    EXPECT_EQ(PlayerData::ArrowHeadShotCount(), 6);
}

TEST_F(MissionViewModelTest, ReopeningDoesNotPileUpButtonListeners) {
    // Three rounds of opening and closing plus the last opening make four. If a listener were
    // added on opening and not removed, the count below would be 4 instead of 1.
    for (int i = 0; i < 3; ++i) {
        Open();
        screen_.viewModel->Close();
        StepSeconds(0.2);
    }
    Open();
    EXPECT_EQ(View().DeadButton()->onClick.ListenerCount(), 1);
    EXPECT_EQ(View().CloseButton()->onClick.ListenerCount(), 1);
}

TEST_F(MissionRewardedClaimTest, AWatchedVideoPaysTheStepTwiceAndMovesOneStep) {
    PlayerData::SetArrowDeadCount(12);
    screen_.viewModel->GetScrollSelection();
    LoadVideo();
    View().AdDeadButton()->Press();
    EXPECT_EQ(service_->Count("ShowRewardedVideo:Mission-Holdrake-Dead Reward"), 1);
    // The press merely starts the video. Nothing is paid until it ends, so a claim that paid on
    // the press would fail here.
    EXPECT_EQ(Coins(), 0);
    EndVideo(true);
    // The first step is worth 500 and the watched video doubles it to 1000. The progress moves as
    // in a plain claim: 12 - 10 leaves 2.
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(PlayerData::ArrowDeadRewardCount(), 1);
    EXPECT_EQ(PlayerData::ArrowDeadCount(), 2);
    EXPECT_EQ(PlayerData::ArrowDeadMax(), 10);
}

TEST_F(MissionRewardedClaimTest, AnAbortedVideoPaysNothing) {
    // 3 meets the explosion goal exactly, so the claim is open and the video broken off early is
    // the sole reason for no coins and no step.
    PlayerData::SetArrowExplosionShotCount(3);
    screen_.viewModel->GetScrollSelection();
    LoadVideo();
    View().AdxplosionButton()->Press();
    EndVideo(false);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(PlayerData::ArrowExplosionRewardCount(), 0);
}

TEST_F(MissionRewardedClaimTest, APlainClaimPaysTheStepOnce) {
    // Exactly at the goal of 5 is enough to claim. The pay is 500, half of what the video route
    // gives, and the next headshot goal is 10.
    PlayerData::SetArrowHeadShotCount(5);
    screen_.viewModel->GetScrollSelection();
    View().HeadShotButton()->Press();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(PlayerData::ArrowHeadShotCountMax(), 10);
}

}  // namespace
