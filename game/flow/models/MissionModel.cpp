/*
 * Looks up the missions view model once, at construction, and forwards Close to it; with an empty
 * handle Close does nothing.
 */
#include "game/flow/models/MissionModel.h"

#include "game/screens/framework/core/UIModule.h"
#include "game/screens/missions/MissionViewModel.h"

namespace Models {

MissionModel::MissionModel() : viewModel_(Velden::Core::UIModule::Get<ViewModels::MissionViewModel>()) {}

ViewModels::MissionViewModel* MissionModel::ViewModel() const {
    return viewModel_.Get();
}

void MissionModel::Close() {
    if (auto* viewModel = ViewModel()) {
        viewModel->Close();
    }
}

}  // namespace Models
