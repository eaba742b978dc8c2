#pragma once

#include "engine/core/Handle.h"

namespace ViewModels {
class StartMenuViewModel;
}

namespace Models {

// The first-session start menu: tap to play, the shop, the daily reward.
class StartMenuModel {
public:
    StartMenuModel();

    // The shop, then the start menu closes.
    void OpenShop();
    // The daily-reward popup over the start menu, which stays open.
    void OpenDailyReward();
    // StartGame, then the start menu closes.
    void Close();
    // The character starts walking and the first session ends.
    void StartGame();

    ViewModels::StartMenuViewModel* ViewModel() const;

private:
    Engine::Handle<ViewModels::StartMenuViewModel> viewModel_;
};

}  // namespace Models
