#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "framework/observables/Subject.h"
#include "game/flow/economy/LootBoxManager.h"

namespace ViewModels {
class VictoryViewModel;
}

namespace Models {

// The victory popup's state and what its buttons do. The game flow fills it just before the popup opens;
// combat adds the level's head-shot, double-kill and kill counts while the level is played. Delays run in
// real time on the victory view model.
class VictoryModel {
public:
    template <class T>
    using Subject = CorvaneGames::Pellmark::Utilities::Subject<T>;
    using Action = std::function<void()>;

    // Seconds between a continue press and the popup's close action.
    static constexpr float DefaultAnimationDelay = 2.0f;
    static constexpr float kRewardedResetDelaySec = 3.0f;
    static constexpr float kRewardedCloseDelaySec = 2.0f;
    static constexpr int kCoinFlyCount = 10;

    VictoryModel();

    Subject<int> EarnedMoney{0};
    Subject<int> HeadMoney{0};
    Subject<int> OneShotMoney{0};
    Subject<int> ExMoney{0};
    Subject<int> TotalKill{0};
    Subject<int> LevelComplete{0};
    Subject<bool> CanWatchAd{true};
    Subject<bool> CompletedInteraction{false};
    bool IsWatched = false;
    Action closeAction;
    bool mapOpen = false;

    void Continue();
    // Hides the continue and map buttons, asks for the level map, then Continue.
    void MapButtonControl();
    // The doubling video ("GetMoreCoinsRewardShow").
    void RewardedContinue();
    void CrossPromoLargeClose();
    // The six counters back to 0 (kills, earned, head, explosion, double-kill, level bonus).
    void PointUpdate();
    void InitializeAdStateTracking();
    void DisposeAdStateTracking();
    void OnRewardedReadyStatusChanged(bool isReady);

    // Waits `delaySec` of real time, then runs `callback` when set.
    static Engine::Routine DoDelayed(float delaySec, Action callback);

    ViewModels::VictoryViewModel* ViewModel() const;

    // The model of the victory view model the UI module holds; none without one.
    static VictoryModel* Find();

private:
    void StartDelayed(float delaySec, Action callback);

    Engine::Handle<ViewModels::VictoryViewModel> viewModel_;
};

}  // namespace Models
