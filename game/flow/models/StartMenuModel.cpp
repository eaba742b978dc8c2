#include "game/flow/models/StartMenuModel.h"

#include "engine/spline/SplineFollower.h"
#include "game/combat/player/AnimationController.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/flow/services/SceneManagers.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/startmenu/StartMenuViewModel.h"

namespace Models {
namespace {

// The pause the rig makes at its first stop after play starts from the start menu.
constexpr float kFirstSessionTimeSec = 2.0f;

}  // namespace

StartMenuModel::StartMenuModel()
    : viewModel_(Velden::Core::UIModule::Get<ViewModels::StartMenuViewModel>()) {}

ViewModels::StartMenuViewModel* StartMenuModel::ViewModel() const {
    return viewModel_.Get();
}

void StartMenuModel::OpenShop() {
    if (auto* ui = Utilities::FindManager<Managers::UIManager>()) {
        ui->ShowShopPopup({});
    }
    if (auto* viewModel = ViewModel()) {
        viewModel->Close();
    }
}

void StartMenuModel::OpenDailyReward() {
    if (auto* ui = Utilities::FindManager<Managers::UIManager>()) {
        ui->DailyRewardPopupOpen({});
    }
}

void StartMenuModel::Close() {
    StartGame();
    if (auto* viewModel = ViewModel()) {
        viewModel->Close();
    }
}

void StartMenuModel::StartGame() {
    if (AnimationController* animation = AnimationController::animationController()) {
        animation->AnyStateAnimControl("Walk", "Walk", false);
    }
    if (auto* game = Utilities::FindManager<Managers::GameManager>()) {
        game->firstSession = false;
    }
    if (auto* player = Utilities::FindManager<PlayerController>()) {
        player->firstSessionTime = kFirstSessionTimeSec;
        // The rig's first waypoint stopped its follower for the menu: the walk starts again from the path's
        // beginning (a resume would leave a stopped follower standing).
        if (Engine::SplineFollower* path = player->playerPath.Get()) {
            path->Restart();
        }
    }
}

}  // namespace Models
