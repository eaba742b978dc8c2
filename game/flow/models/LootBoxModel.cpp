/*
 * Shows the loot box popup and leads from it to the next level. The static LootBox fills the model
 * that belongs to the view model and opens the popup; from there the player either claims the
 * reward through a video or continues without it. Both ways end in Continue, which clears
 * lootboxValid and changes level behind a fade. Callbacks that may come late check the view
 * model's handle before they touch the model.
 */
#include "game/flow/models/LootBoxModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/economy/ShopManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/lootbox/LootBoxViewModel.h"
#include "modules/ads/Dravik.h"

namespace Models {
namespace {

constexpr const char* kClaimPlacement = "LootBoxRewardShow";

void SetTopBarShowMoney(bool show) {
    if (TopBarModel* topBar = TopBarModel::Find()) {
        topBar->ShowMoney = show;
    }
}

}  // namespace

LootBoxModel::LootBoxModel() : viewModel_(Velden::Core::UIModule::Get<ViewModels::LootBoxViewModel>()) {}

ViewModels::LootBoxViewModel* LootBoxModel::ViewModel() const {
    return viewModel_.Get();
}

bool LootBoxModel::IsFull(float progressNow) {
    // Near 1 the tolerance is 1e-6: a progress of 0.9999999 counts as full, 0.99999 does not. A
    // value well above 1, such as 1.5, is not full either, so the caller has to cap its progress.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(progressNow), 1.0f),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(progressNow - 1.0f) < tolerance;
}

void LootBoxModel::LootBox(float progressPrevious, float progressNow, std::shared_ptr<LootBoxData> box) {
    if (box == nullptr) {
        return;
    }
    // Being static, this looks up the screen's own model and fills that one, and does nothing when
    // the screen is absent.
    auto* viewModel = Velden::Core::UIModule::Get<ViewModels::LootBoxViewModel>();
    LootBoxModel* model = viewModel != nullptr ? viewModel->Model() : nullptr;
    if (model == nullptr) {
        return;
    }
    model->lootboxValid = true;
    SetTopBarShowMoney(true);
    model->Locked = false;
    model->RewardId = box->adRewardId;
    model->RewardQuantity = box->quantity;
    // The bar starts at the old progress and gets the new one in the Open callback, so the change
    // happens with the popup on screen.
    model->FillPercentage = progressPrevious;
    model->ShowAdContainer = IsFull(progressNow);
    auto* shop = Utilities::FindManager<Managers::ShopManager>();
    model->rewardIsAlreadyUnlocked = shop != nullptr && shop->IsUnlocked(box->adRewardId);
    // Moved only after the last read of box, which is null from here on. Without a shop the reward
    // counts as not yet unlocked.
    model->rewardedLootBox = std::move(box);
    model->CanWatchAd = CorvaneGames::DravikModule::Dravik::IsRewardedVideoLoaded();
    viewModel->Open([model, progressNow] { model->FillPercentage = progressNow; });
}

void LootBoxModel::ClaimWithAd() {
    if (!lootboxValid) {
        return;
    }
    // Stays set after a payout, because Continue leaves the screen; the second callback releases
    // it, and LootBox clears it for the next box.
    Locked = true;
    // The video may end after the scene (and this model with its view model) has gone.
    Engine::Handle<ViewModels::LootBoxViewModel> owner = viewModel_;
    Managers::GameManager::ShowRewardedVideo(
        [this, owner] {
            // lootboxValid is checked again because the player may have continued while the video
            // was pending; the reward is then not collected.
            if (!owner || !lootboxValid) {
                return;
            }
            if (rewardedLootBox != nullptr) {
                rewardedLootBox->CollectWithAd();
            }
            Continue();
        },
        [this, owner] {
            if (owner) {
                Locked = false;
            }
        },
        kClaimPlacement);
}

void LootBoxModel::Continue() {
    // Cleared first, so that a second claim or a late payout finds nothing to do.
    lootboxValid = false;
    SetTopBarShowMoney(false);
    auto* ui = Utilities::FindManager<Managers::UIManager>();
    if (ui == nullptr) {
        return;
    }
    Engine::Handle<ViewModels::LootBoxViewModel> owner = viewModel_;
    // The old level and the popup are removed inside the fade's callback, before the next level is
    // requested. The handle is checked again because the scene may end during the fade.
    ui->FadeIn({}, [this, owner] {
        if (!owner) {
            return;
        }
        if (auto* levels = Utilities::FindManager<Managers::LevelManager>()) {
            levels->DisposeLevel();
        }
        if (auto* viewModel = ViewModel()) {
            viewModel->CloseImmediate();
        }
        if (auto* game = Utilities::FindManager<Managers::GameManager>()) {
            game->TransitionToNextLevel(false);
        }
    }, kFadeSec, 0.0f);
}

void LootBoxModel::OnRewardedReadyStatusChanged(bool isReady) {
    CanWatchAd = isReady;
}

}  // namespace Models
