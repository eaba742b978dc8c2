/*
 * Checks what a star rating does: five stars start the store's review flow and close the screen,
 * four merely show the thanks. The fixture builds the view with five star buttons, adds the review
 * controller and opens the screen, so a test starts with the question on display. Store answers
 * have to be set before the press that sends the request, and time has to be stepped after it
 * before the outcome is read.
 */
#include "game/screens/rateus/RateUsViewModel.h"

#include <gtest/gtest.h>

#include "engine/review/StoreReviewClient.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/models/RateUsReviewController.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using ScreenTesting::AddButton;
using ScreenTesting::AddChild;

class RateUsViewModelTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        screen_ = ScreenTesting::MakeScreen<Views::RateUsView, ViewModels::RateUsViewModel>("RateUs");
        Views::RateUsView& view = *screen_.view;
        view._closeButton = Engine::Handle<Engine::UI::Button>(AddButton(*screen_.content, "Close"));
        view._beforeEvaluationText =
            Engine::Handle<Engine::UI::Text>(AddChild<Engine::UI::Text>(*screen_.content, "Before"));
        view._afterEvaluationText =
            Engine::Handle<Engine::UI::Text>(AddChild<Engine::UI::Text>(*screen_.content, "After"));
        // Stars are added from left to right as 1 to 5, so star n sits at index n - 1. StarColor
        // and Press rely on this order.
        for (int i = 1; i <= 5; ++i) {
            view._stars.emplace_back(AddButton(*screen_.content, "Star" + std::to_string(i)));
        }
        // The controller lives on an object of its own rather than under the screen's content, and
        // it is in place before the screen opens.
        Engine::GameObject::Create("Review")->AddComponent<Models::RateUsReviewController>();
        ScreenTesting::MakeModule({screen_.viewModel});
        // Counts how often the close action runs, which lets a test tell a closing with it from
        // none at all.
        screen_.viewModel->Model()->CloseAction = [this] { ++closeActions_; };
        screen_.viewModel->Open();
        StepSeconds(0.2);
    }

    // Takes the rating from 1 to 5, not an index; 0 would wrap to a huge size_t.
    Engine::Color StarColor(int star) {
        return screen_.view->Stars()[static_cast<size_t>(star - 1)]->targetGraphic()->color();
    }
    void Press(int star) { screen_.view->Stars()[static_cast<size_t>(star - 1)]->Press(); }
    Engine::StoreReviewClient& Store() { return Engine::StoreReviewClient::Instance(); }

    ScreenTesting::Screen<Views::RateUsView, ViewModels::RateUsViewModel> screen_;
    int closeActions_ = 0;
};

TEST_F(RateUsViewModelTest, FiveStarsAskForTheReviewAndCloseWithTheCloseAction) {
    Store().SetDefaultRequestAnswer(Engine::ReviewAnswer::Succeed());
    Store().SetDefaultLaunchAnswer(Engine::ReviewAnswer::Succeed());
    Press(5);
    // Half a second leaves room for the request, the launch and the closing that follow one
    // another after the press.
    StepSeconds(0.5);
    EXPECT_EQ(closeActions_, 1);
    EXPECT_FALSE(screen_.view->IsActive());
    EXPECT_EQ(Store().CountCalls(Engine::ReviewCall::Kind::RequestReviewFlow), 1);
    EXPECT_EQ(Store().CountCalls(Engine::ReviewCall::Kind::LaunchReviewFlow), 1);
    EXPECT_TRUE(Models::PlayerData::RatedUs());
}

TEST_F(RateUsViewModelTest, FourStarsOnlyThankAndStayOpen) {
    Press(4);
    StepSeconds(0.5);
    // A rating of 4 turns stars 1 to 4 white and leaves the fifth fully transparent.
    for (int star = 1; star <= 4; ++star) {
        EXPECT_EQ(StarColor(star), Engine::Color(1, 1, 1, 1)) << star;
    }
    EXPECT_EQ(StarColor(5), Engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(screen_.view->AfterEvaluationText()->gameObject().ActiveSelf());
    EXPECT_FALSE(screen_.view->BeforeEvaluationText()->gameObject().ActiveSelf());
    EXPECT_EQ(Store().CountCalls(Engine::ReviewCall::Kind::RequestReviewFlow), 0);
    EXPECT_TRUE(screen_.view->IsActive());
    EXPECT_EQ(closeActions_, 0);

    // The first rating stands: a later press on star 2 does not take the white from star 4.
    Press(2);
    EXPECT_EQ(StarColor(4), Engine::Color(1, 1, 1, 1));
}

TEST_F(RateUsViewModelTest, AFailedReviewRequestStoresNothing) {
    // The request is the first of two store calls. When it fails, the launch is not tried and the
    // player is not marked as having rated.
    Store().SetDefaultRequestAnswer(Engine::ReviewAnswer::Fail(Engine::ReviewErrorCode::StoreNotFound));
    Press(5);
    StepSeconds(0.5);
    EXPECT_EQ(Store().CountCalls(Engine::ReviewCall::Kind::LaunchReviewFlow), 0);
    EXPECT_FALSE(Models::PlayerData::RatedUs());
}

TEST_F(RateUsViewModelTest, ReopeningShowsTransparentStarsAndTheQuestion) {
    // Leaves a rating and the thanks behind, so that the second opening has something to reset. It
    // must also not add a second listener to the stars.
    Press(4);
    screen_.viewModel->Close();
    StepSeconds(0.5);
    screen_.viewModel->Open();
    StepSeconds(0.2);
    for (int star = 1; star <= 5; ++star) {
        EXPECT_EQ(StarColor(star), Engine::Color(0, 0, 0, 0)) << star;
    }
    EXPECT_TRUE(screen_.view->BeforeEvaluationText()->gameObject().ActiveSelf());
    EXPECT_EQ(screen_.view->Stars()[0]->onClick.ListenerCount(), 1);
}

}  // namespace
