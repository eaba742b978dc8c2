#include "game/flow/economy/EconomyLinks.h"

#include "engine/core/GameObject.h"
#include "game/combat/player/PlayerController.h"
#include "game/flow/models/TopBarModel.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/topbar/TopBarViewModel.h"

namespace Managers {
namespace {

// The top bar's model; none while the screens are not set up (the economy runs without them in tests and
// before the main scene's screens start).
Models::TopBarModel* TopBar() {
    auto* viewModel = Velden::Core::UIModule::Get<ViewModels::TopBarViewModel>();
    return viewModel != nullptr ? viewModel->Model() : nullptr;
}

}  // namespace

PlayerController* EconomyLinks::PlayerRig() {
    if (PlayerController* rig = PlayerController::ExistingInstance())
        return rig;
    return Engine::FindObjectOfType<PlayerController>();
}

void EconomyLinks::SetTopBarMoney(int coins) {
    if (Models::TopBarModel* topBar = TopBar())
        topBar->Money.SetValue(coins);
}

void EconomyLinks::SetTopBarShowMoney(bool show) {
    if (Models::TopBarModel* topBar = TopBar())
        topBar->ShowMoney.SetValue(show);
}

}  // namespace Managers
