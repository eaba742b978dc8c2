/*
 * Checks how a daily reward model picks the played day, from 1 to 7, out of the virtual clock and
 * the dates kept in PlayerData. SetUp builds the screen with seven slots and lets the UI module
 * make the first model. Later starts advance the clock and construct another model, which finds
 * the dates and the taken flag its predecessor left. The stored data, not the model object, is
 * thus what links one start to the next.
 */
#include "game/flow/models/DailyRewardModel.h"

#include <gtest/gtest.h>

#include "engine/core/VirtualClock.h"
#include "game/flow/services/PlayerData.h"
#include "game/screens/dailyreward/DailyRewardViewModel.h"
#include "tests/game/flow/GameFlowTestFixture.h"
#include "tests/game/flow/models/ScreenTestSupport.h"

namespace {

using Models::DailyRewardModel;
using Models::PlayerData;

constexpr double kHourSec = 3600.0;

class DailyRewardModelTest : public GameFlowTesting::GameFlowTestFixture {
protected:
    void SetUp() override {
        GameFlowTestFixture::SetUp();
        screen_ = ScreenTesting::MakeScreen<Views::DailyRewardView, ViewModels::DailyRewardViewModel>("Daily");
        // The slots must be listed in day order, because Slot() turns a day into an index into
        // this list.
        for (int day = 1; day <= 7; ++day) {
            auto* slot = ScreenTesting::AddChild<Models::DailyRewardItemModel>(*screen_.content,
                                                                                "Day" + std::to_string(day));
            screen_.view->dailyRewardItemsDataList.emplace_back(slot);
        }
        // Comes after the slots are listed, as the first test expects the view model's own model
        // to hold seven items.
        ScreenTesting::MakeModule({screen_.viewModel});
    }

    // A new start of the main scene after `hours` more hours.
    std::unique_ptr<DailyRewardModel> StartAfter(double hours) {
        // The clock is moved before the model is built, since the day is already decided when the
        // constructor returns.
        Runtime().FindVirtualClock()->Advance(hours * kHourSec);
        return std::make_unique<DailyRewardModel>();
    }

    // Takes days 1 to 7. Day 0 would turn into a huge unsigned index.
    Models::DailyRewardItemModel* Slot(int day) {
        return screen_.view->dailyRewardItemsDataList[static_cast<size_t>(day - 1)].Get();
    }

    ScreenTesting::Screen<Views::DailyRewardView, ViewModels::DailyRewardViewModel> screen_;
};

TEST_F(DailyRewardModelTest, FirstStartIsDayOneWithBothDatesStored) {
    DailyRewardModel* model = screen_.viewModel->Model();
    EXPECT_EQ(model->PlayedDay(), 1);
    EXPECT_FALSE(PlayerData::IsFirstDay());
    EXPECT_FALSE(PlayerData::FirstPlayDate().empty());
    EXPECT_EQ(PlayerData::FirstPlayDate(), PlayerData::LastPlayDate());
    EXPECT_EQ(model->GetTodaysReward(), Slot(1));
    EXPECT_EQ(model->DailyRewardItems.size(), 7u);
}

TEST_F(DailyRewardModelTest, RestartsDecideTheDayByWholeDaysSinceTheLastOneBegan) {
    PlayerData::SetIsTodayRewardTaken(true);
    // 23 hours is less than one whole day, so the day and the taken flag both stay.
    auto later = StartAfter(23.0);
    EXPECT_EQ(later->PlayedDay(), 1);
    EXPECT_TRUE(PlayerData::IsTodayRewardTaken());

    later = StartAfter(2.0);  // 25 h after the cycle began
    EXPECT_EQ(later->PlayedDay(), 2);
    EXPECT_FALSE(PlayerData::IsTodayRewardTaken());
    EXPECT_EQ(later->GetTodaysReward(), Slot(2));

    PlayerData::SetIsTodayRewardTaken(true);
    // 74 hours after the cycle began, at least two whole days have gone by since day 2 started, so
    // the streak is broken.
    later = StartAfter(49.0);  // two days missed
    EXPECT_EQ(later->PlayedDay(), 1);
    EXPECT_FALSE(PlayerData::IsTodayRewardTaken());
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Info, "Daily reward reset"));
}

TEST_F(DailyRewardModelTest, SevenDaysOfDailyPlayStartTheCycleAgain) {
    std::unique_ptr<DailyRewardModel> later;
    for (int day = 2; day <= 7; ++day) {
        // Steps of 24.5 hours give 24.5, 49, 73.5 and so on up to 147 hours, which is 1 to 6 whole
        // days and so days 2 to 7. The seventh step reaches 171.5 hours, past seven whole days,
        // and wraps to day 1.
        later = StartAfter(24.5);
        EXPECT_EQ(later->PlayedDay(), day);
    }
    later = StartAfter(24.5);
    EXPECT_EQ(later->PlayedDay(), 1);
}

TEST_F(DailyRewardModelTest, AClockSetBackBeforeTheCycleGivesNoTodayItem) {
    Engine::VirtualClock& clock = *Runtime().FindVirtualClock();
    // Now lies 50 hours before the stored first date, so the day count drops to zero or below and
    // matches no slot.
    clock.SetUtc(clock.UtcNow() - std::chrono::hours(50));
    auto earlier = std::make_unique<DailyRewardModel>();
    EXPECT_LE(earlier->PlayedDay(), 0);
    EXPECT_EQ(earlier->GetTodaysReward(), nullptr);
    EXPECT_EQ(earlier->TodayItem, nullptr);
}

TEST_F(DailyRewardModelTest, StoredDatesCenturiesAwayStartANewCycle) {
    StartAfter(0.0);
    PlayerData::SetFirstPlayDate("-8584500000000000000");
    PlayerData::SetLastPlayDate("-8684490000000000000");  // about 280 years before the first
    auto model = StartAfter(1.0);
    EXPECT_EQ(model->PlayedDay(), 1);
}

TEST_F(DailyRewardModelTest, UnreadableStoredDatesStartANewCycle) {
    // SetUp has already stored readable dates, so one bad date is enough to restart the cycle and
    // have the first date rewritten.
    PlayerData::SetFirstPlayDate("not a date");
    auto model = StartAfter(1.0);
    EXPECT_EQ(model->PlayedDay(), 1);
    EXPECT_NE(PlayerData::FirstPlayDate(), "not a date");
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Error, "DailyRewardModel: unreadable stored play dates; starting a new cycle"));
}

}  // namespace
