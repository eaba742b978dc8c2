#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "framework/observables/Subject.h"

namespace ViewModels {
class DefeatViewModel;
}

namespace Models {

// The defeat popup's state and what its buttons do: retry, retry with bonus arrows after a rewarded video,
// or the shop on top. Delays run in real time on the defeat view model.
class DefeatModel {
public:
    template <class T>
    using Subject = CorvaneGames::Pellmark::Utilities::Subject<T>;
    using Action = std::function<void()>;

    static constexpr float kRetryCloseDelaySec = 1.0f;
    static constexpr float kAdSuccessDelaySec = 0.05f;

    DefeatModel();

    // Seconds of the defeat countdown.
    float duration = 10.0f;
    Subject<bool> Locked{false};
    Subject<bool> CanWatchAd{false};
    // The continue video paid out; the bow reads and clears it at the next level start (bonus arrows).
    bool AdSuccess = false;
    Action closeAction;

    // Continue with a rewarded video ("DefeatRewardVideo").
    void Continue();
    void Retry();
    void OpenShop();
    void InitializeAdState();
    void DisposeAdState();
    void OnRewardedVideoReadyStatusChanged(bool isReady);

    // Waits `delaySec` of real time, then runs `callback` when set.
    static Engine::Routine DoDelayed(float delaySec, Action callback);

    ViewModels::DefeatViewModel* ViewModel() const;

private:
    void StartDelayed(float delaySec, Action callback);

    Engine::Handle<ViewModels::DefeatViewModel> viewModel_;
};

}  // namespace Models
