#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "framework/observables/Subject.h"
#include "game/flow/economy/LootBoxData.h"

namespace ViewModels {
class LootBoxViewModel;
}

namespace Models {

// The loot-box popup after a win that filled a box: the fill from the previous to the new progress, the
// reward on show and its claim with a rewarded video ("LootBoxRewardShow").
class LootBoxModel {
public:
    template <class T>
    using Subject = CorvaneGames::Pellmark::Utilities::Subject<T>;

    static constexpr float kFadeSec = 1.0f;

    LootBoxModel();

    Subject<float> FillPercentage{0.0f};
    Subject<std::string> RewardId{std::string()};
    Subject<int> RewardQuantity{1};
    Subject<bool> ShowAdContainer{false};
    Subject<bool> CanWatchAd{false};
    Subject<bool> Locked{false};
    bool rewardIsAlreadyUnlocked = false;
    std::shared_ptr<LootBoxData> rewardedLootBox;
    // A box is on show and may still be claimed.
    bool lootboxValid = false;

    // Fills the loot-box screen's model and opens its popup; the fill moves to progressNow once it has
    // opened. Nothing without a box.
    static void LootBox(float progressPrevious, float progressNow, std::shared_ptr<LootBoxData> box);

    void ClaimWithAd();
    // On to the next level behind a 1 s fade.
    void Continue();
    void OnRewardedReadyStatusChanged(bool isReady);

    // progressNow equals 1 within the float tolerance the popup uses.
    static bool IsFull(float progressNow);

    ViewModels::LootBoxViewModel* ViewModel() const;

private:
    Engine::Handle<ViewModels::LootBoxViewModel> viewModel_;
};

}  // namespace Models
