/*
 * Runs the victory screen's exits: plain continue, continue to the map, and doubling the coins
 * with a video. MapButtonControl sets mapOpen and goes through Continue, which either hands over
 * to the loot box popup or closes the screen, fades and moves to the next level. RewardedContinue
 * pays after the video and ends by running closeAction. Delayed steps are coroutines on the view
 * model, and the fade and video callbacks check a handle to it before they touch the model.
 */
#include "game/flow/models/VictoryModel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/UIManager.h"
#include "game/flow/economy/CoinManager.h"
#include "game/flow/economy/InventoryManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/victory/VictoryViewModel.h"
#include "modules/ads/Dravik.h"

namespace Models {
namespace {

constexpr float kFadeSec = 1.0f;
constexpr float kFullBoxTolerance = 0.01f;
constexpr const char* kDoublingPlacement = "GetMoreCoinsRewardShow";

int CoinCount() {
    auto* inventory = Utilities::FindManager<Managers::InventoryManager>();
    return inventory != nullptr ? inventory->GetQuantity(Managers::GameManager::CoinKey) : 0;
}

void SetTopBarMoney(int coins) {
    if (TopBarModel* topBar = TopBarModel::Find()) {
        topBar->Money = coins;
    }
}

void SetTopBarShowMoney(bool show) {
    if (TopBarModel* topBar = TopBarModel::Find()) {
        topBar->ShowMoney = show;
    }
}

void SetButtonActive(Engine::UI::Button* button, bool active) {
    if (button != nullptr) {
        button->gameObject().SetActive(active);
    }
}

}  // namespace

VictoryModel::VictoryModel() : viewModel_(Velden::Core::UIModule::Get<ViewModels::VictoryViewModel>()) {}

ViewModels::VictoryViewModel* VictoryModel::ViewModel() const {
    return viewModel_.Get();
}

VictoryModel* VictoryModel::Find() {
    auto* viewModel = Velden::Core::UIModule::Get<ViewModels::VictoryViewModel>();
    return viewModel != nullptr ? viewModel->Model() : nullptr;
}

// The callback is taken by value so that it lives in the coroutine frame through the wait; a
// reference could dangle by then.
Engine::Routine VictoryModel::DoDelayed(float delaySec, Action callback) {
    co_await Engine::WaitForSecondsRealtime{delaySec};
    if (callback) {
        callback();
    }
}

// Without a view model there is nothing to run the coroutine on, and the callback is dropped.
void VictoryModel::StartDelayed(float delaySec, Action callback) {
    if (auto* viewModel = ViewModel()) {
        viewModel->StartCoroutine(DoDelayed(delaySec, std::move(callback)));
    }
}

void VictoryModel::Continue() {
    // Coins fly only on the first interaction; RewardedContinue sets the flag too, so a later
    // Continue skips them.
    if (!CompletedInteraction.Value()) {
        if (auto* coins = Utilities::FindManager<Managers::CoinManager>()) {
            coins->AddCoinsHouse(kCoinFlyCount, Managers::CoinManager::MoneyImage::coin);
        }
    }
    CompletedInteraction = true;
    SetTopBarMoney(CoinCount());
    PointUpdate();
    StartDelayed(DefaultAnimationDelay, [this] {
        SetTopBarShowMoney(false);
        // Taken out and cleared before the call, so that this action runs once and may set a new
        // one.
        Action action = std::move(closeAction);
        closeAction = nullptr;
        if (action) {
            action();
        }
    });

    Managers::LootBoxProgress progress;
    if (auto* lootBoxes = Utilities::FindManager<Managers::LootBoxManager>()) {
        progress = lootBoxes->GetLootBoxProgress(PlayerData::LastPlayedLevel());
    }
    const bool hasBox = progress.box != nullptr;
    // A box counts as full within 0.01 of 1.0, which absorbs float rounding: 0.995 is full, 0.98
    // is not. The loot box popup then takes over and the fade below is skipped.
    if (hasBox && std::fabs(progress.to - 1.0f) < kFullBoxTolerance) {
        if (auto* game = Utilities::FindManager<Managers::GameManager>()) {
            game->CheckAndShowLootBoxPopup<ViewModels::VictoryViewModel>(progress);
            return;
        }
        Engine::Log::Error("VictoryModel: no game manager to show the loot box; going on to the next level");
    }

    if (auto* viewModel = ViewModel()) {
        viewModel->CloseImmediate();
    }
    auto* ui = Utilities::FindManager<Managers::UIManager>();
    if (ui == nullptr) {
        return;
    }
    Engine::Handle<ViewModels::VictoryViewModel> owner = viewModel_;
    ui->FadeIn({}, [this, owner, hasBox] {
        // The screen may be gone when the fade ends; the handle is captured by value and tested
        // before any member is used.
        if (!owner) {
            return;
        }
        if (auto* levels = Utilities::FindManager<Managers::LevelManager>()) {
            levels->DisposeLevel();
        }
        // The map request is used and cleared only for a level with a loot box; otherwise the
        // transition gets false.
        const bool openMap = hasBox ? mapOpen : false;
        if (hasBox) {
            mapOpen = false;
        }
        if (auto* game = Utilities::FindManager<Managers::GameManager>()) {
            game->TransitionToNextLevel(openMap);
        }
    }, kFadeSec, 0.0f);
}

void VictoryModel::MapButtonControl() {
    if (auto* viewModel = ViewModel()) {
        if (auto* view = viewModel->View()) {
            SetButtonActive(view->ContinueButton(), false);
            SetButtonActive(view->MapButton(), false);
        }
    }
    // Must be set before Continue, whose fade callback reads it.
    mapOpen = true;
    Continue();
}

void VictoryModel::RewardedContinue() {
    CompletedInteraction = true;
    // The video may end after the scene (and this model with its view model) has gone.
    Engine::Handle<ViewModels::VictoryViewModel> owner = viewModel_;
    Managers::GameManager::ShowRewardedVideo(
        [this, owner] {
            if (!owner) {
                return;
            }
            if (auto* inventory = Utilities::FindManager<Managers::InventoryManager>()) {
                // The order matters: with EarnedMoney at 50, 50 coins are added and then the value
                // becomes 100. Doubling first would add 100.
                inventory->AddCoin(EarnedMoney.Value());
            }
            EarnedMoney = EarnedMoney.Value() * 2;
            CanWatchAd = false;
            IsWatched = true;
            // PointUpdate zeroes EarnedMoney, so it waits one delay to leave the doubled value in
            // place for a while; after a second delay closeAction runs.
            StartDelayed(kRewardedResetDelaySec, [this] {
                auto* inventory = Utilities::FindManager<Managers::InventoryManager>();
                SetTopBarMoney(inventory != nullptr ? inventory->GetCoin() : 0);
                PointUpdate();
                StartDelayed(kRewardedCloseDelaySec, closeAction);
            });
        },
        {}, kDoublingPlacement);
}

void VictoryModel::CrossPromoLargeClose() {
    if (auto* viewModel = ViewModel()) {
        if (auto* view = viewModel->View()) {
            if (Engine::GameObject* panel = view->CrossPromoLargePopup()) {
                panel->SetActive(false);
            }
        }
    }
}

// Resets the score values to zero, so anything that needs EarnedMoney has to read it before this
// call.
void VictoryModel::PointUpdate() {
    TotalKill = 0;
    EarnedMoney = 0;
    HeadMoney = 0;
    ExMoney = 0;
    OneShotMoney = 0;
    LevelComplete = 0;
}

void VictoryModel::InitializeAdStateTracking() {
    CanWatchAd = CorvaneGames::DravikModule::Dravik::IsRewardedVideoLoaded();
}

// The flag stays false until tracking is initialised again or a status change reports ready.
void VictoryModel::DisposeAdStateTracking() {
    CanWatchAd = false;
}

void VictoryModel::OnRewardedReadyStatusChanged(bool isReady) {
    CanWatchAd = isReady;
}

}  // namespace Models
