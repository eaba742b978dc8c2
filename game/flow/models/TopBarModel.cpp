#include "game/flow/models/TopBarModel.h"

#include "game/screens/framework/core/UIModule.h"
#include "game/screens/settings/SettingsViewModel.h"

namespace Models {

void TopBarModel::OpenSettingsPopup() {
    if (auto* settings = Velden::Core::UIModule::Get<ViewModels::SettingsViewModel>()) {
        settings->Open();
    }
}

void TopBarModel::OpenShop() {
    ShowMoney = !ShowMoney.Value();
}

}  // namespace Models
