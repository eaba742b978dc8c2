#pragma once

#include "game/flow/models/StartMenuModel.h"
#include "game/screens/framework/core/ViewModel.h"
#include "game/screens/startmenu/StartMenuView.h"

namespace ViewModels {

// Binds the start menu's three buttons to its model.
class StartMenuViewModel : public Velden::Core::ViewModel<Views::StartMenuView, Models::StartMenuModel> {
    ENGINE_COMPONENT(StartMenuViewModel)

protected:
    void Bind() override;
    void Unbind() override;
};

}  // namespace ViewModels
