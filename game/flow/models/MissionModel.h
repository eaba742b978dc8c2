#pragma once

#include <functional>

#include "engine/core/Handle.h"

namespace ViewModels {
class MissionViewModel;
}

namespace Models {

// The missions popup's model.
class MissionModel {
public:
    MissionModel();

    // Stored by the opener; closing does not run it.
    std::function<void()> CloseAction;

    void Close();

    ViewModels::MissionViewModel* ViewModel() const;

private:
    Engine::Handle<ViewModels::MissionViewModel> viewModel_;
};

}  // namespace Models
