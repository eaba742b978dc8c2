/*
 * Connects the popup's close button to the model for as long as the popup is bound. Binding and
 * unbinding both end by clearing the sorting override on the shop's feature canvas, which is
 * reached through the shop's view model.
 */
#include "game/screens/shop/ShowAnimViewModel.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/shop/ShopViewModel.h"

namespace ViewModels {
namespace {

// Both registrations run as a side effect of initialising this constant; the comma expression then
// yields true.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ShowAnimViewModel>(),
                                           Engine::ComponentRegistry::Register<Views::ShowAnimView>(), true);

}  // namespace

void ShowAnimViewModel::Bind() {
    Views::ShowAnimView* view = View();
    Models::ShowAnimModel* model = Model();
    if (view != nullptr && model != nullptr) {
        if (Engine::UI::Button* close = view->CloseButton()) {
            close->onClick.AddListener(model, &Models::ShowAnimModel::Close);
            close->gameObject().SetActive(true);
        }
    }
    // Stands outside the null check, so the canvas is reset even when the view or the model is
    // missing.
    StoreFeatureClose();
}

void ShowAnimViewModel::Unbind() {
    Views::ShowAnimView* view = View();
    Models::ShowAnimModel* model = Model();
    if (view != nullptr && model != nullptr) {
        // Names the same model and method as Bind did, so that this listener is the one removed.
        if (Engine::UI::Button* close = view->CloseButton())
            close->onClick.RemoveListener(model, &Models::ShowAnimModel::Close);
    }
    StoreFeatureClose();
}

void ShowAnimViewModel::StoreFeatureClose() {
    // Without a shop view model there is no canvas to reset and the call does nothing.
    ShopViewModel* shop = Velden::Core::UIModule::Get<ShopViewModel>();
    if (Engine::UI::Canvas* canvas = shop != nullptr ? shop->FeatureCanvas() : nullptr)
        canvas->overrideSorting = false;
}

}  // namespace ViewModels

namespace Views {

void ShowAnimView::DescribeFields(Engine::FieldTableBuilder<ShowAnimView>& t) {
    AnimatedView::DescribeFields(t.Base<AnimatedView>());
    t.Field("closeButton", &ShowAnimView::closeButton);
}

}  // namespace Views
