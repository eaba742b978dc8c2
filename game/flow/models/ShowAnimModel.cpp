/*
 * Closes the store-feature popup through its view model, and does nothing when the UIModule has
 * none.
 */
#include "game/flow/models/ShowAnimModel.h"

#include "game/screens/framework/core/UIModule.h"
#include "game/screens/shop/ShowAnimViewModel.h"

namespace Models {

void ShowAnimModel::Close() {
    if (auto* viewModel = Velden::Core::UIModule::Get<ViewModels::ShowAnimViewModel>()) {
        viewModel->Close();
    }
}

}  // namespace Models
