/*
 * Takes the victory popup through its endings: the doubling video, continue, the map button and
 * the hand-over to a loot box; one test plays the defeat popup's video on the same fixture. Tests
 * set model values, open the popup, step time, and then read the model, the view or the coin
 * inventory. The popup also changes the top bar's Money and ShowMoney, so SetUp builds both
 * screens in one module. Payment hangs on the ad service's close event and the close actions on
 * stepped time, so the order of setting, opening, pressing and stepping matters.
 */
#include "game/screens/victory/VictoryViewModel.h"

#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/economy/LootBoxData.h"
#include "game/flow/economy/LootBoxManager.h"
#include "game/flow/models/DefeatModel.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "tests/game/flow/models/AdScreenFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using ScreenTesting::AddButton;
using ScreenTesting::AddChild;
using ScreenTesting::Child;

// The victory popup in a launch whose ad module is ready, with the coin item in the inventory.
class VictoryViewModelTest : public ScreenTesting::AdScreenFixture {
protected:
    void SetUp() override {
        AdScreenFixture::SetUp();
        victory_ = ScreenTesting::MakeScreen<Views::VictoryView, ViewModels::VictoryViewModel>("Victory");
        Views::VictoryView& view = *victory_.view;
        Engine::GameObject& content = *victory_.content;
        auto label = [&content](const char* name) {
            return Engine::Handle<Engine::UI::RichText>(AddChild<Engine::UI::RichText>(content, name));
        };
        view.earnedMoneyIndicator = label("Earned");
        view.headMoneyIndicator = label("Head");
        view.oneShotTwoKillIndicator = label("OneShot");
        view.exMoneyIndicator = label("Ex");
        view.completeIndicator = label("Complete");
        view.lootBoxRoot = Engine::Handle<Engine::GameObject>(Child(content, "LootBox"));
        view.lootBoxImage = Engine::Handle<Engine::UI::Image>(AddChild<Engine::UI::Image>(*view.lootBoxRoot, "Bar"));
        view.lootBoxText = Engine::Handle<Engine::UI::Text>(AddChild<Engine::UI::Text>(*view.lootBoxRoot, "Percent"));
        Engine::GameObject* container = Child(content, "AdContainer");
        view.multiplyRewardAdButtonContainer = Engine::Handle<Engine::Transform>(&container->transform());
        view.multiplyRewardAdButton = Engine::Handle<Engine::UI::Button>(AddButton(*container, "AdButton"));
        view.continueButton = Engine::Handle<Engine::UI::Button>(AddButton(content, "Continue"));
        view.mapButton = Engine::Handle<Engine::UI::Button>(AddButton(content, "Map"));

        topBar_ = ScreenTesting::MakeScreen<Views::TopBarView, ViewModels::TopBarViewModel>("TopBar");
        // Both view models share one module; the tests reach the top bar's model through
        // TopBarModel::Find.
        ScreenTesting::MakeModule({topBar_.viewModel, victory_.viewModel});
        lootBoxes_ = Engine::GameObject::Create("LootBoxes")->AddComponent<Managers::LootBoxManager>();
        model_ = victory_.viewModel->Model();
    }

    // Adds a box that is due at level rewardedAt. Call it before Open, and in rising order of
    // level when adding several, as the tests do.
    void AddBox(int rewardedAt) {
        auto box = std::make_shared<Models::CoinLootBox>();
        box->rewardedAt = rewardedAt;
        lootBoxes_->lootBoxes.push_back(box);
    }

    // Opens the popup and steps one frame, so the checks that follow see the state after its first
    // frame.
    void Open() {
        victory_.viewModel->Open();
        StepFrames(1);
    }

    Views::VictoryView& View() { return *victory_.view; }

    ScreenTesting::Screen<Views::VictoryView, ViewModels::VictoryViewModel> victory_;
    ScreenTesting::Screen<Views::TopBarView, ViewModels::TopBarViewModel> topBar_;
    Managers::LootBoxManager* lootBoxes_ = nullptr;
    Models::VictoryModel* model_ = nullptr;
};

TEST_F(VictoryViewModelTest, TheDoublingVideoPaysTheLevelAgainAndResetsTheCountersLater) {
    // Must come before Open, since the button is expected to be usable as soon as the popup is
    // open.
    service_->SetIsRewardedVideoLoaded(true);
    model_->EarnedMoney = 1500;
    model_->LevelComplete = 1000;
    int closes = 0;
    model_->closeAction = [&closes] { ++closes; };
    Open();
    ASSERT_TRUE(View().MultiplyRewardAdButton()->interactable());

    View().MultiplyRewardAdButton()->Press();
    EXPECT_TRUE(model_->CompletedInteraction.Value());
    // The video ends with success. The inventory held nothing, so 1500 is one extra payment of the
    // level's earnings, while the counter shows the doubled 1500 + 1500 = 3000.
    service_->Events().RewardedVideoClosed.Raise(true);
    EXPECT_EQ(Coins(), 1500);
    EXPECT_EQ(model_->EarnedMoney.Value(), 3000);
    EXPECT_FALSE(model_->CanWatchAd.Value());
    EXPECT_TRUE(model_->IsWatched);
    EXPECT_FALSE(View().MultiplyRewardAdButton()->interactable());

    // After 3.1 seconds the counters are back at 0 and the top bar has the new balance, but the
    // close action has not run. It runs once by 5.2 seconds in total; here it only counts, and the
    // view stays active.
    StepSeconds(3.1);
    EXPECT_EQ(model_->EarnedMoney.Value(), 0);
    EXPECT_EQ(model_->LevelComplete.Value(), 0);
    EXPECT_EQ(Models::TopBarModel::Find()->Money.Value(), 1500);
    EXPECT_EQ(closes, 0);
    StepSeconds(2.1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(View().IsActive());
}

TEST_F(VictoryViewModelTest, WithoutAVideoTheDoublingButtonIsLockedAndALoadIsRequested) {
    // Cleared so that the count below covers only the load that opening asks for.
    service_->calls.clear();
    Open();
    EXPECT_FALSE(View().MultiplyRewardAdButton()->interactable());
    EXPECT_EQ(service_->Count("LoadRewardedVideo"), 1);
    model_->EarnedMoney = 500;
    // Called on the model because the button is locked. Without a video it still completes the
    // interaction, but pays no coins and leaves the 500 undoubled.
    model_->RewardedContinue();
    EXPECT_TRUE(model_->CompletedInteraction.Value());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(model_->EarnedMoney.Value(), 500);
}

TEST_F(VictoryViewModelTest, CountersCountUpAndTheBonusShowsAtOnce) {
    Open();
    model_->EarnedMoney = 12345;
    model_->LevelComplete = 1000;
    // One frame is enough for the level bonus to read in full, while the earned money gets 1.6
    // seconds to count up. HeadMoney was never set and reads "+ 0".
    StepFrames(1);
    EXPECT_EQ(View().CompleteIndicator()->text(), "+1,000");
    StepSeconds(1.6);
    EXPECT_EQ(View().EarnedMoneyIndicator()->text(), "+ 12,345");
    EXPECT_EQ(View().HeadMoneyIndicator()->text(), "+ 0");
}

TEST_F(VictoryViewModelTest, TheLootBoxBarFillsFromTheLastLevelToThisOne) {
    AddBox(4);
    AddBox(8);
    // The bar spans the gap between the boxes at 4 and 8. It starts from the level before, (6 - 4)
    // / 4 = 50%, and fills to this one, (7 - 4) / 4 = 75%.
    Models::PlayerData::SetLastPlayedLevel(7);
    Open();
    EXPECT_EQ(View().LootBoxText()->text(), "50%");
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(View().LootBoxImage()->fillAmount(), 0.75f);
    EXPECT_EQ(View().LootBoxText()->text(), "75%");
    EXPECT_TRUE(View().LootBoxRoot()->ActiveSelf());
}

TEST_F(VictoryViewModelTest, WithoutAFurtherBoxTheLootBoxSectionIsHidden) {
    AddBox(4);
    // Level 9 is past the only box, at 4, so there is no next box for the bar to fill towards.
    Models::PlayerData::SetLastPlayedLevel(9);
    Open();
    EXPECT_FALSE(View().LootBoxRoot()->ActiveSelf());
}

TEST_F(VictoryViewModelTest, ContinueShowsAfterTwoSecondsAndTheMapOnlyOnOddLevelsWithTheMapOn) {
    // The map is switched on for both cases, which leaves the level's parity to decide: 3 shows
    // the map button, 4 does not.
    WriteAsset("Config/ManualRemoteConfigSettings",
               R"({"type": "ManualRemoteConfigSettings", "fields": {"showMap": true}})");
    struct Case {
        int level;
        bool map;
    };
    for (const Case& c : {Case{3, true}, Case{4, false}}) {
        Models::PlayerData::SetLastPlayedLevel(c.level);
        Open();
        EXPECT_FALSE(View().ContinueButton()->gameObject().ActiveSelf());
        EXPECT_FALSE(View().MapButton()->gameObject().ActiveSelf());
        StepSeconds(2.2);
        EXPECT_TRUE(View().ContinueButton()->gameObject().ActiveSelf()) << c.level;
        EXPECT_EQ(View().MapButton()->gameObject().ActiveSelf(), c.map) << c.level;
        // Closed without waiting so the next case can open the same popup again, where both
        // buttons must be hidden once more.
        victory_.viewModel->CloseImmediate();
    }
}

TEST_F(VictoryViewModelTest, TheMapButtonHidesBothButtonsAndAsksForTheMap) {
    Open();
    // Long enough for the continue button to appear, so finding it hidden afterwards is the work
    // of MapButtonControl.
    StepSeconds(2.2);
    model_->MapButtonControl();
    EXPECT_TRUE(model_->mapOpen);
    EXPECT_FALSE(View().ContinueButton()->gameObject().ActiveSelf());
    EXPECT_FALSE(View().MapButton()->gameObject().ActiveSelf());
    EXPECT_TRUE(model_->CompletedInteraction.Value());
}

TEST_F(VictoryViewModelTest, ContinueWithoutAFullBoxClosesAtOnceAndRunsTheCloseActionTwoSecondsLater) {
    // The top bar must end on this inventory balance of 2500. Continue clears the 1500 and 200
    // counters without adding them, so the total is not 4200.
    Managers::InventoryManager::Instance()->AddCoin(2500);
    model_->EarnedMoney = 1500;
    model_->HeadMoney = 200;
    int closes = 0;
    model_->closeAction = [&closes] { ++closes; };
    Open();
    StepSeconds(2.2);
    View().ContinueButton()->Press();
    EXPECT_FALSE(View().IsActive());
    EXPECT_TRUE(model_->CompletedInteraction.Value());
    EXPECT_EQ(model_->EarnedMoney.Value(), 0);
    EXPECT_EQ(model_->HeadMoney.Value(), 0);
    EXPECT_EQ(Models::TopBarModel::Find()->Money.Value(), 2500);
    EXPECT_EQ(closes, 0);
    StepSeconds(2.1);
    EXPECT_EQ(closes, 1);
    // An emptied closeAction cannot run a second time on a later close.
    EXPECT_FALSE(model_->closeAction);
    EXPECT_FALSE(Models::TopBarModel::Find()->ShowMoney.Value());
}

TEST_F(VictoryViewModelTest, AWinThatFillsABoxHandsOverToTheLootBoxPopup) {
    AddBox(5);
    // The last level equals the box's rewardedAt, so this win is the one that fills it.
    Models::PlayerData::SetLastPlayedLevel(5);
    // The scene's game manager, looked up before it wakes (its start-up is not part of this test).
    Engine::GameObject* game = Engine::GameObject::Create("Game", nullptr, false);
    game->AddComponent<Managers::GameManager>();
    ASSERT_NE(Managers::GameManager::Instance(), nullptr);
    Open();
    StepSeconds(1.0);  // opened
    model_->mapOpen = true;
    // Set to false so that finding it true after Continue shows that the hand-over turned the
    // coins on.
    Models::TopBarModel::Find()->ShowMoney = false;
    model_->Continue();
    // The game manager closes the popup for the loot-box popup, with the coins shown; the map request is not
    // passed on.
    EXPECT_TRUE(Models::TopBarModel::Find()->ShowMoney.Value());
    EXPECT_TRUE(model_->mapOpen);
    StepSeconds(1.0);
    EXPECT_FALSE(View().IsActive());
    EXPECT_TRUE(model_->mapOpen);
}

TEST_F(VictoryViewModelTest, ADefeatVideoThatPaysRetriesWithTheBonusAfterAShortDelay) {
    auto defeatScreen = ScreenTesting::MakeScreen<Views::DefeatView, ViewModels::DefeatViewModel>("Defeat");
    Velden::Core::UIModule* module = Velden::Core::UIModule::Instance();
    // SetUp has already built the module, so the defeat screen is appended and the module
    // initialized again to take it in.
    module->viewModels.emplace_back(defeatScreen.viewModel);
    module->InitializeModule();
    Models::DefeatModel& defeat = *defeatScreen.viewModel->Model();
    service_->SetIsRewardedVideoLoaded(true);
    int closes = 0;
    defeat.closeAction = [&closes] { ++closes; };
    defeat.CanWatchAd = true;
    defeat.Continue();
    EXPECT_FALSE(defeat.Locked.Value());
    EXPECT_EQ(service_->Count("ShowRewardedVideo:DefeatRewardVideo"), 1);
    service_->Events().RewardedVideoClosed.Raise(true);
    EXPECT_FALSE(defeat.CanWatchAd.Value());
    // The close event uses up CanWatchAd at once, but AdSuccess and the close action follow only
    // within the next 0.1 seconds.
    EXPECT_FALSE(defeat.AdSuccess);
    StepSeconds(0.1);
    EXPECT_TRUE(defeat.AdSuccess);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(defeat.closeAction);
    EXPECT_FALSE(Models::TopBarModel::Find()->ShowMoney.Value());
}

TEST_F(VictoryViewModelTest, AVideoThatEndsAfterThePopupIsGonePaysNothing) {
    LoadVideo();
    model_->EarnedMoney = 1500;
    Open();
    View().MultiplyRewardAdButton()->Press();
    // The popup goes away while its video is still running, so the successful end must not credit
    // the 1500. From here on the test reads only the inventory, not the popup's view or model.
    Engine::DestroyImmediate(victory_.root);
    EndVideo(true);
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
