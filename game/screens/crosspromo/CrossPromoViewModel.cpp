/*
 * Passes the start-up call and the slot taps on to the model; each method fetches the model anew
 * and does nothing when there is none.
 */
#include "game/screens/crosspromo/CrossPromoViewModel.h"

#include "engine/assets/ComponentRegistry.h"

namespace ViewModels {
namespace {

// The comma expression registers the view and the view model, then yields true for the constant.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Views::CrossPromoView>(),
                                           Engine::ComponentRegistry::Register<CrossPromoViewModel>(), true);

}  // namespace

void CrossPromoViewModel::InitializeCrossPromo() {
    Models::CrossPromoModel* model = Model();
    if (model == nullptr) {
        return;
    }
    // Runs before the routine is created, so the routine starts from the new choice.
    model->Initialize();
    StartCoroutine(model->LargeCrossPromoCloseButtonActive());
}

void CrossPromoViewModel::SmallMapButtonAction() {
    if (Models::CrossPromoModel* model = Model()) {
        model->SmallMapPromoClickAction();
    }
}

void CrossPromoViewModel::SmallWinButtonAction() {
    if (Models::CrossPromoModel* model = Model()) {
        model->SmallWinPromoClickAction();
    }
}

void CrossPromoViewModel::LargeWinButtonAction() {
    if (Models::CrossPromoModel* model = Model()) {
        model->LargeWinPromoClickAction();
    }
}

}  // namespace ViewModels
