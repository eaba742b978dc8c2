#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "framework/observables/Subject.h"
#include "game/flow/models/DailyRewardItemModel.h"

namespace ViewModels {
class DailyRewardViewModel;
}

namespace Models {

// The seven-day daily-reward calendar, evaluated once when the model is made: a new day begins when at
// least a whole day has passed since the last one began; missing two days or completing seven starts the
// cycle again at day 1.
class DailyRewardModel {
public:
    template <class T>
    using Subject = CorvaneGames::Pellmark::Utilities::Subject<T>;

    static constexpr int kCycleDays = 7;

    DailyRewardModel();

    // Day number (1 upward) to the screen's slot.
    std::map<int, Engine::Handle<DailyRewardItemModel>> DailyRewardItems;
    // The slot of the current cycle day; none when the day has no slot (or the count is not positive).
    std::unique_ptr<Subject<DailyRewardItemModel*>> TodayItem;
    std::function<void()> CloseAction;

    int PlayedDay() const { return _playedDay; }
    Engine::DateTime CurrentPlayDate() const { return _currentPlayDate; }
    Engine::DateTime FirstPlayDate() const { return _firstPlayDate; }

    // Today's slot, or none.
    DailyRewardItemModel* GetTodaysReward() const;
    // A new cycle from now.
    void DailyRewardReset();
    void Open();
    void Close();

    ViewModels::DailyRewardViewModel* ViewModel() const;

private:
    Engine::Handle<ViewModels::DailyRewardViewModel> viewModel_;
    Engine::DateTime _currentPlayDate{};
    Engine::DateTime _firstPlayDate{};
    int _playedDay = 0;
};

}  // namespace Models
