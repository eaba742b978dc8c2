/*
 * Reaches the top bar's model and the settings popup through the UIModule, with null or no effect
 * when the screen is missing, and toggles the coin panel.
 */
#include "game/flow/models/TopBarModel.h"

#include "game/screens/framework/core/UIModule.h"
#include "game/screens/settings/SettingsViewModel.h"
#include "game/screens/topbar/TopBarViewModel.h"

namespace Models {

TopBarModel* TopBarModel::Find() {
    auto* viewModel = Velden::Core::UIModule::Get<ViewModels::TopBarViewModel>();
    return viewModel != nullptr ? viewModel->Model() : nullptr;
}

void TopBarModel::OpenSettingsPopup() {
    if (auto* settings = Velden::Core::UIModule::Get<ViewModels::SettingsViewModel>()) {
        settings->Open();
    }
}

void TopBarModel::OpenShop() {
    // Flips the stored value: true becomes false, and the next call makes it true again.
    ShowMoney = !ShowMoney.Value();
}

}  // namespace Models
