/*
 * Builds the daily reward screen from bare objects and follows a gift from the slot's data to the
 * player's saved state. AdjustDailyRewards paints the slots from the played day and the taken
 * flag, Open starts the take button's pulse, and taking the gift grants it, sets the flag and
 * marks the slot. Three fixtures supply different surroundings: the plain game flow, one with a
 * coin balance, and one with a running economy. A gift that fails part of the way is logged but
 * still uses up the day.
 */
#include "game/screens/dailyreward/DailyRewardViewModel.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/VirtualClock.h"
#include "engine/tween/Tweens.h"
#include "game/flow/services/PlayerData.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/economy/EconomyFixture.h"
#include "tests/game/flow/models/AdScreenFixture.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/topbar/TopBarViewModel.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using Models::PlayerData;
using ScreenTesting::AddButton;
using ScreenTesting::AddChild;
using ScreenTesting::Child;

// Icon colour of a past day or of a day whose gift is taken; today's open gift and the days to
// come stay white.
const Engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const Engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

class DailyRewardViewModelTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    // Wires seven complete slots, then the module, and runs AdjustDailyRewards last because it
    // reads everything set up before it. Day n is worth 100 * n coins, so day 3 must show "+300".
    void Build() {
        screen_ = ScreenTesting::MakeScreen<Views::DailyRewardView, ViewModels::DailyRewardViewModel>("Daily");
        Views::DailyRewardView& view = *screen_.view;
        for (int day = 1; day <= 7; ++day) {
            Engine::GameObject* object = Child(*screen_.content, "Day" + std::to_string(day));
            auto* slot = object->AddComponent<Models::DailyRewardItemModel>();
            slot->okImage = Engine::Handle<Engine::UI::Image>(AddChild<Engine::UI::Image>(*object, "Ok"));
            slot->infoText = Engine::Handle<Engine::UI::Text>(AddChild<Engine::UI::Text>(*object, "Info"));
            slot->glowFXObject = Engine::Handle<Engine::GameObject>(Child(*object, "Glow"));
            auto data = std::make_shared<Models::DailyRewardItemData>();
            data->coinReward = 100 * day;
            slot->dailyRewardItemData = data;
            view.dailyRewardItemsDataList.emplace_back(slot);
            view.dailyRewardImages.emplace_back(AddChild<Engine::UI::Image>(*object, "Icon"));
        }
        view.closeButton = Engine::Handle<Engine::UI::Button>(AddButton(*screen_.content, "Close"));
        view.takeRewardButton = Engine::Handle<Engine::UI::Button>(AddButton(*screen_.content, "Take"));
        ScreenTesting::MakeModule({screen_.viewModel});
        screen_.viewModel->AdjustDailyRewards();
    }

    Views::DailyRewardView& View() { return *screen_.view; }
    // Days count from 1 and the lists from 0, so day 7 is index 6. Build has to run first, since
    // the lists are empty until then.
    Models::DailyRewardItemModel& Slot(int day) { return *View().dailyRewardItemsDataList[static_cast<size_t>(day - 1)]; }
    Engine::UI::Image& Icon(int day) { return *View().dailyRewardImages[static_cast<size_t>(day - 1)]; }

    // Filled by Build; the accessors above dereference it without a check. A second Build replaces
    // it with a new screen.
    ScreenTesting::Screen<Views::DailyRewardView, ViewModels::DailyRewardViewModel> screen_;
};

TEST_F(DailyRewardViewModelTest, DayOneNothingGreyTodayPulsesAndTheTakeButtonToo) {
    Build();
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(Icon(day).color(), kWhite) << day;
        EXPECT_EQ(Slot(day).InfoText()->text(), "+" + std::to_string(100 * day));
    }
    // The icon's pulse comes from AdjustDailyRewards and runs before the screen is opened; the
    // take button's pulse is checked after Open.
    EXPECT_TRUE(Engine::Tweens::IsTweening(&Icon(1).transform()));
    EXPECT_TRUE(View().TakeRewardButton()->interactable());
    screen_.viewModel->Open();
    EXPECT_TRUE(screen_.viewModel->TakeButtonPulsing());
}

TEST_F(DailyRewardViewModelTest, TakingTheGiftMarksTheDayAndStopsEveryTween) {
    Build();
    screen_.viewModel->Open();
    StepSeconds(0.2);
    // One press must do it all in the same call: no step follows, so the flag, the slot's look and
    // the stopped tweens are read at once.
    View().TakeRewardButton()->Press();
    EXPECT_TRUE(PlayerData::IsTodayRewardTaken());
    EXPECT_TRUE(Slot(1).OkImage()->gameObject().ActiveSelf());
    EXPECT_FALSE(Slot(1).GlowFXObject()->ActiveSelf());
    EXPECT_EQ(Icon(1).color(), kGrey);
    EXPECT_FALSE(View().TakeRewardButton()->interactable());
    EXPECT_FALSE(screen_.viewModel->TakeButtonPulsing());
    EXPECT_FALSE(Engine::Tweens::IsTweening(&Icon(1).transform()));
}

TEST_F(DailyRewardViewModelTest, ATakeRequestWithTheGiftTakenOnlyCloses) {
    Build();
    // Set after Build, so the slots were painted with the gift still open. The handler therefore
    // has to consult the flag itself and not rely on a disabled button.
    PlayerData::SetIsTodayRewardTaken(true);
    screen_.viewModel->Open();
    StepSeconds(0.2);
    // Calls the handler directly, the way a late request would arrive. The missing OK mark below
    // shows that the granting path was not entered.
    screen_.viewModel->TakeRewardButtonClick(&Slot(1));
    StepSeconds(0.2);
    EXPECT_FALSE(View().IsActive());
    EXPECT_FALSE(Slot(1).OkImage()->gameObject().ActiveSelf());
}

TEST_F(DailyRewardViewModelTest, OpeningSeveralTimesLeavesOnePulse) {
    Build();
    for (int i = 0; i < 3; ++i) {
        screen_.viewModel->Open();
        StepSeconds(0.2);
        screen_.viewModel->Close();
        StepSeconds(0.2);
    }
    screen_.viewModel->Open();
    StepSeconds(0.2);
    // Today's icon pulse and the take button's colour and scale pulse, nothing more.
    EXPECT_EQ(Engine::Tweens::Manager().ActiveCount(), 3);
}

TEST_F(DailyRewardViewModelTest, ADayLaterPastDaysAreGreyAndATakenDayIsLocked) {
    Build();
    Restart();
    // 25 hours is more than a full day, so the date changes whatever hour the clock started at.
    Runtime().FindVirtualClock()->Advance(25.0 * 3600.0);
    Build();
    ASSERT_EQ(screen_.viewModel->Model()->PlayedDay(), 2);
    // Day one is grey although its gift was not taken: being in the past is enough.
    EXPECT_EQ(Icon(1).color(), kGrey);
    EXPECT_FALSE(Slot(1).GlowFXObject()->ActiveSelf());
    EXPECT_EQ(Icon(2).color(), kWhite);
    EXPECT_TRUE(Slot(2).GlowFXObject()->ActiveSelf());

    PlayerData::SetIsTodayRewardTaken(true);
    // Setting the flag does not repaint the slots, so the adjustment has to run again before the
    // lock, the mark and the grey icon appear.
    screen_.viewModel->AdjustDailyRewards();
    EXPECT_FALSE(View().TakeRewardButton()->interactable());
    EXPECT_TRUE(Slot(2).OkImage()->gameObject().ActiveSelf());
    EXPECT_EQ(Icon(2).color(), kGrey);
}

// Uses slots without an OK image, info text, glow or icon unless a test adds one, so the gift path
// has to cope with empty handles.
class DailyRewardCoinGiftTest : public ScreenTesting::AdScreenFixture {};

TEST_F(DailyRewardCoinGiftTest, TakingACoinGiftPaysItAndShowsTheNewBalance) {
    auto topBar = ScreenTesting::MakeScreen<Views::TopBarView, ViewModels::TopBarViewModel>("TopBar");
    auto daily = ScreenTesting::MakeScreen<Views::DailyRewardView, ViewModels::DailyRewardViewModel>("Daily");
    auto* slot = ScreenTesting::AddChild<Models::DailyRewardItemModel>(*daily.content, "Day1");
    auto data = std::make_shared<Models::DailyRewardItemData>();
    data->coinReward = 250;
    slot->dailyRewardItemData = data;
    daily.view->dailyRewardItemsDataList.emplace_back(slot);
    daily.view->takeRewardButton = Engine::Handle<Engine::UI::Button>(ScreenTesting::AddButton(*daily.content, "Take"));
    // Both view models go into one module, which is how a gift taken on one screen can show up in
    // the other's model.
    ScreenTesting::MakeModule({topBar.viewModel, daily.viewModel});
    // Cleared first so that the true value expected later can be put down to the gift.
    topBar.viewModel->Model()->ShowMoney = false;
    daily.viewModel->AdjustDailyRewards();
    daily.viewModel->Open();
    StepSeconds(0.2);

    daily.view->TakeRewardButton()->Press();
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(topBar.viewModel->Model()->Money.Value(), 250);
    EXPECT_TRUE(topBar.viewModel->Model()->ShowMoney.Value());
    EXPECT_TRUE(PlayerData::IsTodayRewardTaken());

    // The second press must not pay again: the balance stays at 250 instead of reaching 500.
    daily.view->TakeRewardButton()->Press();
    EXPECT_EQ(Coins(), 250);
}

TEST_F(DailyRewardCoinGiftTest, AnItemGiftThatCannotBeGrantedIsLoggedAndStillCountsAsTaken) {
    auto daily = ScreenTesting::MakeScreen<Views::DailyRewardView, ViewModels::DailyRewardViewModel>("Daily");
    auto* slot = ScreenTesting::AddChild<Models::DailyRewardItemModel>(*daily.content, "Day1");
    slot->okImage = Engine::Handle<Engine::UI::Image>(ScreenTesting::AddChild<Engine::UI::Image>(*daily.content, "Ok"));
    auto data = std::make_shared<Models::DailyRewardItemData>();
    WriteAsset("Items/GoldBow", R"({"type": "WeaponItem", "fields": {"id": "vq-Bow-Gold", "title": "Gold Bow"}})");
    data->rewardedItem = Engine::Resources::Load<Models::ItemData>("Items/GoldBow");
    // Stops here if the asset fails to load; otherwise the slot would have no item and the test
    // would exercise a different case.
    ASSERT_NE(data->rewardedItem, nullptr);
    slot->dailyRewardItemData = data;
    daily.view->dailyRewardItemsDataList.emplace_back(slot);
    ScreenTesting::MakeModule({daily.viewModel});
    // The view has no take button and was not adjusted or opened; the handler needs just the slot.
    daily.viewModel->TakeRewardButtonClick(slot);
    // The grant fails for want of a shop manager, yet the flag and the OK mark below are still
    // set, so the player cannot try again the same day.
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, "no shop manager : NullDailyItem"));
    EXPECT_TRUE(PlayerData::IsTodayRewardTaken());
    EXPECT_TRUE(slot->OkImage()->gameObject().ActiveSelf());
}

class DailyRewardItemGiftTest : public EconomyTesting::EconomyFixture {};

TEST_F(DailyRewardItemGiftTest, AnItemGiftWithNoPlayerRigToDressIsGrantedAndTheMissingRigLogged) {
    // Brings up the economy that the previous test lacked, so the grant itself goes through and
    // the failure moves on to dressing the player.
    StartEconomy();
    auto daily = ScreenTesting::MakeScreen<Views::DailyRewardView, ViewModels::DailyRewardViewModel>("Daily");
    auto* slot = ScreenTesting::AddChild<Models::DailyRewardItemModel>(*daily.content, "Day1");
    auto data = std::make_shared<Models::DailyRewardItemData>();
    data->rewardedItem = Engine::Resources::Load<Models::ItemData>("Items/BowA");
    ASSERT_NE(data->rewardedItem, nullptr);
    slot->dailyRewardItemData = data;
    daily.view->dailyRewardItemsDataList.emplace_back(slot);
    ScreenTesting::MakeModule({daily.viewModel});
    daily.viewModel->TakeRewardButtonClick(slot);
    EXPECT_EQ(Inventory().GetQuantity("bow-a"), 1);
    // The item is both owned and selected even though no rig exists; the dressing error undoes
    // neither.
    EXPECT_EQ(PlayerData::SelectedGun(), "bow-a");
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, "no player rig to dress : NullDailyItem"));
    EXPECT_TRUE(PlayerData::IsTodayRewardTaken());
}

}  // namespace
