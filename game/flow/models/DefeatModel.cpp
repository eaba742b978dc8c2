/*
 * Carries out the defeat popup's buttons. Retry restarts the level at once and runs the close
 * action later, while Continue shows a rewarded video and, once it has paid out, sets the bonus
 * flag, runs the close action and restarts the level. Both delays are coroutines started on the
 * view model, so without one the delayed steps do not run.
 */
#include "game/flow/models/DefeatModel.h"

#include "engine/routines/Waits.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/defeat/DefeatViewModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "modules/ads/Dravik.h"

namespace Models {
namespace {

constexpr const char* kContinuePlacement = "DefeatRewardVideo";

void SetTopBarShowMoney(bool show) {
    if (TopBarModel* topBar = TopBarModel::Find()) {
        topBar->ShowMoney = show;
    }
}

void RetryLevel() {
    if (auto* game = Utilities::FindManager<Managers::GameManager>()) {
        game->RetryGame();
    }
}

}  // namespace

DefeatModel::DefeatModel() : viewModel_(Velden::Core::UIModule::Get<ViewModels::DefeatViewModel>()) {}

ViewModels::DefeatViewModel* DefeatModel::ViewModel() const {
    return viewModel_.Get();
}

// The callback is taken by value so that the coroutine frame owns it during the wait; a reference
// could dangle by then.
Engine::Routine DefeatModel::DoDelayed(float delaySec, Action callback) {
    co_await Engine::WaitForSecondsRealtime{delaySec};
    if (callback) {
        callback();
    }
}

void DefeatModel::StartDelayed(float delaySec, Action callback) {
    if (auto* viewModel = ViewModel()) {
        viewModel->StartCoroutine(DoDelayed(delaySec, std::move(callback)));
    }
}

void DefeatModel::Continue() {
    Locked = true;
    AdSuccess = false;
    // The video may end after the scene (and this model with its view model) has gone.
    Engine::Handle<ViewModels::DefeatViewModel> owner = viewModel_;
    Managers::GameManager::ShowRewardedVideo(
        [this, owner] {
            // Tested before any member is touched, since `this` is valid only as long as the owner
            // is.
            if (!owner) {
                return;
            }
            Locked = false;
            CanWatchAd = false;
            StartDelayed(kAdSuccessDelaySec, [this] {
                // Set before RetryLevel, so the flag is already true when the restart is asked
                // for.
                AdSuccess = true;
                SetTopBarShowMoney(false);
                Action action = std::move(closeAction);
                // A moved-from std::function has an unspecified state, so it is emptied by hand.
                // Running the local copy means an action fires once and may itself install a new
                // closeAction.
                closeAction = nullptr;
                if (action) {
                    action();
                }
                RetryLevel();
            });
        },
        {}, kContinuePlacement);
    // The blocker covers only the request.
    Locked = false;
}

void DefeatModel::Retry() {
    AdSuccess = false;
    StartDelayed(kRetryCloseDelaySec, [this] {
        SetTopBarShowMoney(false);
        Action action = std::move(closeAction);
        closeAction = nullptr;
        if (action) {
            action();
        }
    });
    CanWatchAd = false;
    // Not delayed: the restart is requested now, and the close action above follows about 1 second
    // later.
    RetryLevel();
}

void DefeatModel::OpenShop() {
    auto* ui = Utilities::FindManager<Managers::UIManager>();
    if (ui == nullptr) {
        return;
    }
    ui->ShowShopPopup([this] {
        SetTopBarShowMoney(true);
        if (auto* viewModel = ViewModel()) {
            viewModel->Open();
        }
    });
}

void DefeatModel::InitializeAdState() {
    CanWatchAd = CorvaneGames::DravikModule::Dravik::IsRewardedVideoLoaded();
}

void DefeatModel::DisposeAdState() {
    CanWatchAd = false;
}

void DefeatModel::OnRewardedVideoReadyStatusChanged(bool isReady) {
    CanWatchAd = isReady;
}

}  // namespace Models
