/*
 * Passes CloseAction to the view model found at construction; when that handle is empty, Close
 * does nothing and the action does not run.
 */
#include "game/flow/models/RateUsModel.h"

#include "game/screens/framework/core/UIModule.h"
#include "game/screens/rateus/RateUsViewModel.h"

namespace Models {

RateUsModel::RateUsModel() : _viewModel(Velden::Core::UIModule::Get<ViewModels::RateUsViewModel>()) {}

ViewModels::RateUsViewModel* RateUsModel::ViewModel() const {
    return _viewModel.Get();
}

void RateUsModel::Close() {
    if (auto* viewModel = ViewModel()) {
        viewModel->Close(CloseAction);
    }
}

}  // namespace Models
