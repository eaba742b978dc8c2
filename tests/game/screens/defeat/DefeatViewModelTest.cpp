/*
 * Runs the defeat screen's ten-second countdown on stepped time. When a video can be watched, Open
 * starts a countdown that drains the heart; at zero it withdraws the video offer and then calls
 * the model's closeAction. A watched video, or having none to offer, keeps that automatic retry
 * from happening. Losing focus or pausing holds the remaining time.
 */
#include "game/screens/defeat/DefeatViewModel.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using ScreenTesting::AddButton;
using ScreenTesting::AddChild;

class DefeatViewModelTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    // The model is fetched after MakeModule and checked there. A fatal failure in SetUp makes
    // GoogleTest skip the test body, so no test goes on with a null model.
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        screen_ = ScreenTesting::MakeScreen<Views::DefeatView, ViewModels::DefeatViewModel>("Defeat");
        Views::DefeatView& view = *screen_.view;
        Engine::GameObject& content = *screen_.content;
        view.heartIndicator = Engine::Handle<Engine::UI::Image>(AddChild<Engine::UI::Image>(content, "Heart"));
        view.continueAdButton = Engine::Handle<Engine::UI::Button>(AddButton(content, "ContinueAd"));
        view.shopButton = Engine::Handle<Engine::UI::Button>(AddButton(content, "Shop"));
        view.retryButton = Engine::Handle<Engine::UI::Button>(AddButton(content, "Retry"));
        ScreenTesting::MakeModule({screen_.viewModel});
        model_ = screen_.viewModel->Model();
        ASSERT_NE(model_, nullptr);
    }

    // CanWatchAd is set before Open because it decides whether the countdown runs. The 0.2 s step
    // already counts towards the ten seconds, so later times in the tests must include it.
    void Open(bool canWatch) {
        model_->CanWatchAd = canWatch;
        screen_.viewModel->Open();
        StepSeconds(0.2);
    }

    float Heart() { return screen_.view->HeartIndicator()->fillAmount(); }
    Engine::UI::Button& ContinueAd() { return *screen_.view->ContinueAdButton(); }

    ScreenTesting::Screen<Views::DefeatView, ViewModels::DefeatViewModel> screen_;
    // Borrowed from the view model, which has to outlive its use here.
    Models::DefeatModel* model_ = nullptr;
};

TEST_F(DefeatViewModelTest, WithAVideoTheHeartEmptiesAndTheLevelIsRetriedOnceAtZero) {
    bool closed = false;
    model_->closeAction = [&closed] { closed = true; };
    Open(true);
    EXPECT_TRUE(ContinueAd().interactable());
    StepSeconds(5.0);
    // 5.2 s of 10 have passed, leaving about 0.48 of the heart, within the 0.05 allowed.
    EXPECT_NEAR(Heart(), 0.5f, 0.05f);

    StepSeconds(5.0);
    EXPECT_FLOAT_EQ(Heart(), 0.0f);
    EXPECT_FALSE(ContinueAd().interactable());
    EXPECT_FALSE(model_->CanWatchAd.Value());
    EXPECT_FALSE(model_->AdSuccess);
    // The retry comes a moment after zero, not necessarily in the same frame, hence the extra
    // wait.
    StepSeconds(1.1);
    EXPECT_TRUE(closed);
}

TEST_F(DefeatViewModelTest, WithoutAVideoTheHeartStaysFullAndNothingHappensAtZero) {
    bool closed = false;
    model_->closeAction = [&closed] { closed = true; };
    Open(false);
    EXPECT_FALSE(ContinueAd().interactable());
    // 12.2 s in all, longer than the whole countdown, so a heart still at 1 means that none was
    // running.
    StepSeconds(12.0);
    EXPECT_FLOAT_EQ(Heart(), 1.0f);
    EXPECT_FALSE(closed);
}

TEST_F(DefeatViewModelTest, AWatchedVideoPreventsTheAutomaticRetry) {
    bool closed = false;
    model_->closeAction = [&closed] { closed = true; };
    Open(true);
    model_->AdSuccess = true;
    // 11.2 s after opening the button is still enabled, whereas the first test finds it disabled
    // at 10.2 s.
    StepSeconds(11.0);
    EXPECT_TRUE(ContinueAd().interactable());
    EXPECT_FALSE(closed);
}

TEST_F(DefeatViewModelTest, TheBackgroundHoldsTheCountdown) {
    Open(true);
    StepSeconds(3.8);  // 6 s left
    const double before = screen_.viewModel->CurrentCountdown()->RemainingSeconds();
    Engine::Application::SetFocus(false);
    Engine::Application::SetPaused(true);
    // Three times the full countdown: if background time counted at all, the remainder would not
    // stay within 0.02 s of its earlier value.
    StepSeconds(30.0);
    Engine::Application::SetPaused(false);
    Engine::Application::SetFocus(true);
    EXPECT_NEAR(screen_.viewModel->CurrentCountdown()->RemainingSeconds(), before, 0.02);
    EXPECT_NEAR(before, 6.0, 0.05);
}

TEST_F(DefeatViewModelTest, AFocusLossAloneHoldsTheCountdownUntilFocusReturns) {
    Open(true);
    Engine::Application::SetFocus(false);
    StepSeconds(15.0);
    EXPECT_TRUE(ContinueAd().interactable());
    Engine::Application::SetFocus(true);
    StepSeconds(1.0);
    // 10 - 0.2 - 1.0 leaves about 8.8 s, so the 15 s without focus were not counted and the
    // countdown did resume.
    EXPECT_LT(screen_.viewModel->CurrentCountdown()->RemainingSeconds(), 10.0);
    EXPECT_GT(screen_.viewModel->CurrentCountdown()->RemainingSeconds(), 8.0);
}

TEST_F(DefeatViewModelTest, TheRetryButtonPopsInAfterTwoSeconds) {
    Open(false);
    Engine::GameObject& retry = screen_.view->RetryButton()->gameObject();
    EXPECT_FALSE(retry.ActiveSelf());
    StepSeconds(2.0);
    EXPECT_TRUE(retry.ActiveSelf());
}

TEST_F(DefeatViewModelTest, TheLockedValueShowsTheScreenBlocker) {
    Engine::GameObject* blocker = ScreenTesting::Child(*screen_.root, "Blocker");
    screen_.view->SetScreenBlocker(blocker);
    Open(false);
    model_->Locked = true;
    // No step in between: the blocker follows the model value as soon as it is assigned.
    EXPECT_TRUE(blocker->ActiveSelf());
    model_->Locked = false;
    EXPECT_FALSE(blocker->ActiveSelf());
}

}  // namespace
