/*
 * Works out, once in the constructor, which day of the reward cycle the player is on. The slots
 * come from the view and the stored first and last dates from PlayerData, and the dates are
 * compared with the local clock. Depending on the gaps the cycle restarts, a new day opens or the
 * stored state stays as it is. The day number and today's slot are derived last, because a reset
 * moves the first date.
 */
#include "game/flow/models/DailyRewardModel.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/StoredDate.h"
#include "game/screens/dailyreward/DailyRewardViewModel.h"
#include "game/screens/framework/core/UIModule.h"

namespace Models {
namespace {

constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;

Engine::DateTime LocalNow() {
    return Engine::Runtime::Current().Clock().LocalNow();
}

// Whole 24-hour periods from `from` to `to`, truncated toward zero (negative when `to` is earlier).
int WholeDays(Engine::DateTime from, Engine::DateTime to) {
    // Each instant on its own: a stored date far from now would overflow the clock's difference.
    const double seconds = std::chrono::duration<double>(to.time_since_epoch()).count() -
                           std::chrono::duration<double>(from.time_since_epoch()).count();
    // 47 hours are 169200 / 86400 = 1.96 and give 1; minus 12 hours give 0, not -1.
    return static_cast<int>(std::trunc(seconds / kSecondsPerDay));
}

}  // namespace

DailyRewardModel::DailyRewardModel()
    : viewModel_(Velden::Core::UIModule::Get<ViewModels::DailyRewardViewModel>()) {
    if (auto* viewModel = viewModel_.Get()) {
        if (auto* view = viewModel->View()) {
            const auto& slots = view->DailyRewardItemDataList();
            for (size_t i = 0; i < slots.size(); ++i) {
                // Days count from 1 and the list from 0, so slots[0] becomes day 1.
                DailyRewardItems[static_cast<int>(i) + 1] = slots[i];
            }
        }
    }
    _currentPlayDate = LocalNow();

    bool unreadable = false;
    if (PlayerData::IsFirstDay()) {
        _firstPlayDate = _currentPlayDate;
        PlayerData::SetFirstPlayDate(Utilities::StoredDate::FromLocal(_firstPlayDate));
        PlayerData::SetLastPlayDate(PlayerData::FirstPlayDate());
        PlayerData::SetIsFirstDay(false);
    } else if (auto first = Utilities::StoredDate::ToLocal(PlayerData::FirstPlayDate())) {
        _firstPlayDate = *first;
    } else {
        unreadable = true;
    }
    const std::optional<Engine::DateTime> last = Utilities::StoredDate::ToLocal(PlayerData::LastPlayDate());
    if (!last) {
        unreadable = true;
    }

    if (unreadable) {
        // A stored date that cannot be read starts a fresh cycle rather than guessing a day.
        Engine::Log::Error("DailyRewardModel: unreadable stored play dates; starting a new cycle");
        DailyRewardReset();
    } else {
        // Both gaps are taken before any reset, so the branches below still judge the old dates.
        const int sinceLast = WholeDays(*last, _currentPlayDate);
        const int sinceFirst = WholeDays(_firstPlayDate, _currentPlayDate);
        if (sinceFirst >= kCycleDays) {
            DailyRewardReset();
        }
        if (sinceLast >= 2) {
            DailyRewardReset();
        } else if (sinceLast == 1) {
            // A day begun Monday 10:00 and a start on Tuesday 12:00 are 26 hours apart, which
            // gives 1: the reward can be taken again and the next gap counts from Tuesday 12:00.
            PlayerData::SetIsTodayRewardTaken(false);
            PlayerData::SetLastPlayDate(Utilities::StoredDate::FromLocal(_currentPlayDate));
        }
    }

    // 50 hours after the first date give 2 + 1 = day 3, and right after a reset the gap is 0, so
    // day 1. A clock set back by a whole day or more gives 0 or less, which matches no slot.
    _playedDay = WholeDays(_firstPlayDate, _currentPlayDate) + 1;
    if (_playedDay <= kCycleDays) {
        auto found = DailyRewardItems.find(_playedDay);
        if (found != DailyRewardItems.end()) {
            TodayItem = std::make_unique<Subject<DailyRewardItemModel*>>(found->second.Get());
        }
    }
}

ViewModels::DailyRewardViewModel* DailyRewardModel::ViewModel() const {
    return viewModel_.Get();
}

// Null both when no slot matched the day and when the matching slot's handle was empty at that
// moment.
DailyRewardItemModel* DailyRewardModel::GetTodaysReward() const {
    return TodayItem ? TodayItem->Value() : nullptr;
}

// Changes the dates and the taken flag only; _playedDay and TodayItem are computed in the
// constructor and keep their values on a later call.
void DailyRewardModel::DailyRewardReset() {
    Engine::Log::Info("Daily reward reset");
    _firstPlayDate = LocalNow();
    PlayerData::SetFirstPlayDate(Utilities::StoredDate::FromLocal(_firstPlayDate));
    PlayerData::SetLastPlayDate(PlayerData::FirstPlayDate());
    PlayerData::SetIsFirstDay(false);
    PlayerData::SetIsTodayRewardTaken(false);
}

void DailyRewardModel::Open() {
    if (auto* viewModel = ViewModel()) {
        viewModel->Open();
    }
}

void DailyRewardModel::Close() {
    if (auto* viewModel = ViewModel()) {
        viewModel->Close(CloseAction);
    }
}

}  // namespace Models
