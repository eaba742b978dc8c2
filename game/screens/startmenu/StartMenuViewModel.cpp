/*
 * Connects the start menu's buttons straight to methods of the model, with no click logic of its
 * own. Bind adds the three listeners and Unbind removes the same three, so the two must be changed
 * together.
 */
#include "game/screens/startmenu/StartMenuViewModel.h"

#include "engine/assets/ComponentRegistry.h"

namespace ViewModels {
namespace {

// Registers the view and the view model during static initialisation, before any code asks for
// them by type.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Views::StartMenuView>(),
                                           Engine::ComponentRegistry::Register<StartMenuViewModel>(), true);

}  // namespace

void StartMenuViewModel::Bind() {
    Views::StartMenuView* view = View();
    Models::StartMenuModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    // Each button is optional: a layout that lacks one still gets the others connected.
    if (auto* shop = view->ShopButton()) {
        shop->onClick.AddListener(model, &Models::StartMenuModel::OpenShop);
    }
    if (auto* daily = view->DailyRewardButton()) {
        daily->onClick.AddListener(model, &Models::StartMenuModel::OpenDailyReward);
    }
    // Tapping to play simply closes the menu through the model.
    if (auto* play = view->TapToPlayButton()) {
        play->onClick.AddListener(model, &Models::StartMenuModel::Close);
    }
}

void StartMenuViewModel::Unbind() {
    Views::StartMenuView* view = View();
    Models::StartMenuModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    // Removal needs the same model and method pair that was added in Bind.
    if (auto* shop = view->ShopButton()) {
        shop->onClick.RemoveListener(model, &Models::StartMenuModel::OpenShop);
    }
    if (auto* daily = view->DailyRewardButton()) {
        daily->onClick.RemoveListener(model, &Models::StartMenuModel::OpenDailyReward);
    }
    if (auto* play = view->TapToPlayButton()) {
        play->onClick.RemoveListener(model, &Models::StartMenuModel::Close);
    }
}

}  // namespace ViewModels
