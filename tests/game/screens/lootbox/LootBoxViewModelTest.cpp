/*
 * Runs the loot box popup on simulated time. LootBoxModel::LootBox(from, to, box) opens it; the
 * label and the fill mask move from the first share to the second, and a fill that reaches 1
 * reveals the reward and offers a claim by video. lootboxValid says whether the box can still be
 * claimed, and Locked holds the popup while a claim is running; the tests follow both through
 * success, failure, abort and Continue. The first group of tests loads no video, the second loads
 * and ends videos by hand.
 */
#include "game/screens/lootbox/LootBoxViewModel.h"

#include <gtest/gtest.h>

#include "engine/ui/Material.h"
#include "game/flow/economy/LootBoxData.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/AdScreenFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using Models::LootBoxModel;
using ScreenTesting::AddButton;
using ScreenTesting::AddChild;
using ScreenTesting::Child;
using ViewModels::LootBoxViewModel;

class LootBoxViewModelTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        screen_ = ScreenTesting::MakeScreen<Views::LootBoxView, LootBoxViewModel>("LootBox");
        Views::LootBoxView& view = *screen_.view;
        Engine::GameObject& content = *screen_.content;
        auto rich = [&content](const char* name) {
            return Engine::Handle<Engine::UI::RichText>(AddChild<Engine::UI::RichText>(content, name));
        };
        auto place = [&content](const char* name) {
            return Engine::Handle<Engine::Transform>(&Child(content, name)->transform());
        };
        view.topTextView = rich("Top");
        view.costText = rich("Cost");
        view.uiFillMask = Engine::Handle<Engine::UI::RawImage>(AddChild<Engine::UI::RawImage>(content, "Fill"));
        view.lootBoxImage = place("Chest");
        view.lootBoxClosed = place("ChestClosed");
        view.lootBoxOpened = place("ChestOpened");
        // Raised by 50 so that the open position differs from the closed one.
        view.lootBoxOpened->SetLocalPosition({0.0f, 50.0f, 0.0f});
        view.thumbnail = Engine::Handle<Engine::UI::Image>(AddChild<Engine::UI::Image>(content, "Thumbnail"));
        view.thumbnailStart = place("ThumbStart");
        view.thumbnailEnd = place("ThumbEnd");
        view.shineEffect = Engine::Handle<Engine::GameObject>(Child(content, "Shine"));
        // Assigned before the two claim buttons, which are created as children of the object
        // behind this handle.
        view.adButtonsContainer = Engine::Handle<Engine::GameObject>(Child(content, "AdButtons"));
        view.claimWithAdButton = Engine::Handle<Engine::UI::Button>(AddButton(*view.adButtonsContainer, "ClaimAd"));
        view.simpleClaimButton = Engine::Handle<Engine::UI::Button>(AddButton(*view.adButtonsContainer, "Simple"));
        view.simpleClaimButtonText = Engine::Handle<Engine::UI::RichText>(
            AddChild<Engine::UI::RichText>(view.simpleClaimButton->gameObject(), "Label"));
        view.defaultButtonsContainer = Engine::Handle<Engine::GameObject>(Child(content, "DefaultButtons"));
        view.continueButton =
            Engine::Handle<Engine::UI::Button>(AddButton(*view.defaultButtonsContainer, "Continue"));
        topBar_ = ScreenTesting::MakeScreen<Views::TopBarView, ViewModels::TopBarViewModel>("TopBar");
        // The top bar joins the module because the Continue test also reads the top bar's
        // ShowMoney.
        ScreenTesting::MakeModule({topBar_.viewModel, screen_.viewModel});
        model_ = screen_.viewModel->Model();
        box_ = std::make_shared<Models::CoinLootBox>();
        box_->adRewardId = "vq-Coin-500";
        box_->quantity = 500;
    }

    float Fill() { return screen_.view->UIFillMask()->material()->GetFloat("_RenderBelow"); }
    Views::LootBoxView& View() { return *screen_.view; }

    ScreenTesting::Screen<Views::LootBoxView, LootBoxViewModel> screen_;
    ScreenTesting::Screen<Views::TopBarView, ViewModels::TopBarViewModel> topBar_;
    LootBoxModel* model_ = nullptr;
    std::shared_ptr<Models::CoinLootBox> box_;
};

TEST_F(LootBoxViewModelTest, FullWithinTheFloatTolerance) {
    EXPECT_TRUE(LootBoxModel::IsFull(1.0f));
    // 5e-7 below 1 still counts as full while 0.001 below does not, so a fill that ends a rounding
    // error short of 1 is not mistaken for a partial one.
    EXPECT_TRUE(LootBoxModel::IsFull(1.0f - 5e-7f));
    EXPECT_FALSE(LootBoxModel::IsFull(0.999f));
    EXPECT_FALSE(LootBoxModel::IsFull(0.0f));
}

TEST_F(LootBoxViewModelTest, PercentRoundsHalvesToEven) {
    // 0.125 is exact in binary, so this is a true half: 12.5 goes to the even 12, where rounding
    // up would give 13.
    EXPECT_EQ(LootBoxViewModel::Percent(0.125f), 12);
    EXPECT_EQ(LootBoxViewModel::Percent(0.135f), 14);
    EXPECT_EQ(LootBoxViewModel::Percent(0.8f), 80);
}

TEST_F(LootBoxViewModelTest, AFillingBoxCountsUpAndRevealsTheReward) {
    LootBoxModel::LootBox(0.8f, 1.0f, box_);
    EXPECT_TRUE(model_->lootboxValid);
    EXPECT_TRUE(model_->ShowAdContainer.Value());
    EXPECT_EQ(model_->RewardId.Value(), "vq-Coin-500");
    EXPECT_EQ(model_->RewardQuantity.Value(), 500);
    // No time has passed yet, so the label shows the starting share, 0.8.
    EXPECT_EQ(View().TopTextView()->text(), "80%");
    EXPECT_TRUE(View().AdButtonsContainer()->ActiveSelf());
    EXPECT_FALSE(View().DefaultButtonsContainer()->ActiveSelf());

    StepSeconds(0.2);  // opened: the fill moves on to 1
    // The model already holds the target here; the label and the mask are checked 0.45 s later,
    // when their animation has caught up.
    EXPECT_FLOAT_EQ(model_->FillPercentage.Value(), 1.0f);
    StepSeconds(0.45);
    EXPECT_EQ(View().TopTextView()->text(), "100%");
    EXPECT_NEAR(Fill(), 1.0f, 1e-4f);
    EXPECT_FALSE(View().Thumbnail()->gameObject().ActiveSelf());

    StepSeconds(0.3);  // the label has shrunk: the reward is revealed and the chest opens
    EXPECT_TRUE(View().Thumbnail()->gameObject().ActiveSelf());
    EXPECT_TRUE(View().ClaimWithAdButton()->gameObject().ActiveSelf());
    EXPECT_EQ(View().TopTextView()->text(), "vq-Coin-500");
    StepSeconds(1.1);
    EXPECT_TRUE(View().ShineEffect()->ActiveSelf());
}

TEST_F(LootBoxViewModelTest, AFillThatEndsShortOfFullRevealsNothing) {
    // 0.98 is not full, so the default buttons stand in for the ad buttons from the start. A full
    // box shows its reward within 0.95 s in the test above; after 2 s this one still shows the
    // percentage and no thumbnail.
    LootBoxModel::LootBox(0.5f, 0.98f, box_);
    EXPECT_FALSE(model_->ShowAdContainer.Value());
    EXPECT_TRUE(View().DefaultButtonsContainer()->ActiveSelf());
    StepSeconds(2.0);
    EXPECT_EQ(View().TopTextView()->text(), "98%");
    EXPECT_FALSE(View().Thumbnail()->gameObject().ActiveSelf());
}

TEST_F(LootBoxViewModelTest, TheNoThanksButtonWaitsForItsDelay) {
    // Has to be set before LootBox() opens the popup and the wait begins; 3.1 s is just past it.
    screen_.viewModel->noThanksButtonDelay = 3.0f;
    LootBoxModel::LootBox(0.0f, 1.0f, box_);
    EXPECT_FALSE(View().SimpleClaimButton()->gameObject().ActiveSelf());
    StepSeconds(3.1);
    EXPECT_TRUE(View().SimpleClaimButton()->gameObject().ActiveSelf());
}

TEST_F(LootBoxViewModelTest, NoVideoTheClaimIsLockedAndAFailedClaimUnlocksThePopup) {
    LootBoxModel::LootBox(0.0f, 1.0f, box_);
    EXPECT_FALSE(View().ClaimWithAdButton()->interactable());
    // Called on the model directly, since the button is locked. The claim fails for lack of a
    // video and must leave the popup usable: Locked is off again and the box is still valid.
    model_->ClaimWithAd();
    EXPECT_FALSE(model_->Locked.Value());
    EXPECT_TRUE(model_->lootboxValid);
}

TEST_F(LootBoxViewModelTest, AfterContinueTheBoxCannotBeClaimed) {
    LootBoxModel::LootBox(0.0f, 1.0f, box_);
    model_->Continue();
    EXPECT_FALSE(model_->lootboxValid);
    EXPECT_FALSE(topBar_.viewModel->Model()->ShowMoney.Value());
    // Clears the lock by hand, so that a leftover lock cannot be what turns the next claim away;
    // the box being invalid has to do it.
    model_->Locked = false;
    model_->ClaimWithAd();
    EXPECT_FALSE(model_->Locked.Value());
}

TEST_F(LootBoxViewModelTest, WithoutABoxNothingOpens) {
    LootBoxModel::LootBox(0.0f, 1.0f, nullptr);
    EXPECT_FALSE(model_->lootboxValid);
    EXPECT_FALSE(View().IsActive());
}

// A box that counts its video claims.
class CountingLootBox : public Models::LootBoxData {
    ENGINE_ASSET(CountingLootBox)

public:
    int adClaims = 0;
    // Left empty, so a claim that took the plain path would leave adClaims at 0.
    void Collect() override {}
    void CollectWithAd() override { ++adClaims; }
};

class LootBoxClaimTest : public ScreenTesting::AdScreenFixture {
protected:
    void SetUp() override {
        AdScreenFixture::SetUp();
        screen_ = ScreenTesting::MakeScreen<Views::LootBoxView, LootBoxViewModel>("LootBox");
        ScreenTesting::MakeModule({screen_.viewModel});
        model_ = screen_.viewModel->Model();
        box_ = std::make_shared<CountingLootBox>();
        box_->adRewardId = "vq-Bow-Gold";
        // The tests below start with the popup open on a valid box, 0.2 s into its run.
        LootBoxModel::LootBox(0.5f, 1.0f, box_);
        StepSeconds(0.2);
    }

    ScreenTesting::Screen<Views::LootBoxView, LootBoxViewModel> screen_;
    LootBoxModel* model_ = nullptr;
    std::shared_ptr<CountingLootBox> box_;
};

TEST_F(LootBoxClaimTest, AWatchedVideoClaimsTheRewardAndGoesOn) {
    LoadVideo();
    model_->CanWatchAd = true;
    model_->ClaimWithAd();
    // The popup stays locked while the video runs; the claim is checked once EndVideo(true) has
    // reported a full view.
    EXPECT_TRUE(model_->Locked.Value());
    EXPECT_EQ(service_->Count("ShowRewardedVideo:LootBoxRewardShow"), 1);
    EndVideo(true);
    EXPECT_EQ(box_->adClaims, 1);
    EXPECT_FALSE(model_->lootboxValid);
}

TEST_F(LootBoxClaimTest, AVideoThatEndsAfterContinuePaysNothing) {
    LoadVideo();
    model_->ClaimWithAd();
    // Makes the box invalid while the video is still running, so the success that arrives later
    // finds nothing to pay.
    model_->Continue();
    EndVideo(true);
    EXPECT_EQ(box_->adClaims, 0);
}

TEST_F(LootBoxClaimTest, AnAbortedVideoUnlocksThePopup) {
    LoadVideo();
    model_->ClaimWithAd();
    // An aborted video neither pays nor uses up the box, so it can be claimed again.
    EndVideo(false);
    EXPECT_FALSE(model_->Locked.Value());
    EXPECT_TRUE(model_->lootboxValid);
    EXPECT_EQ(box_->adClaims, 0);
}

}  // namespace
