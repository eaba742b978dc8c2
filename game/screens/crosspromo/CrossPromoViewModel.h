#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include <memory>
#include <vector>

#include "game/flow/models/CrossPromoModel.h"
#include "game/screens/crosspromo/CrossPromoView.h"
#include "game/screens/framework/core/ViewModel.h"

namespace ViewModels {

// Holds the three lists of promoted games and forwards the slot taps; never opened through the framework:
// the model shows and hides the slots itself.
class CrossPromoViewModel : public Velden::Core::ViewModel<Views::CrossPromoView, Models::CrossPromoModel> {
    ENGINE_COMPONENT(CrossPromoViewModel)

public:
    Models::CrossPromoModel::ItemList promoSmallWinItems;
    Models::CrossPromoModel::ItemList promoLargeWinItems;
    Models::CrossPromoModel::ItemList promoSmallMapItems;

    static void DescribeFields(Engine::FieldTableBuilder<CrossPromoViewModel>& t) {
        ViewModel::DescribeFields(t.Base<ViewModel>());
        t.Field("promoSmallWinItems", &CrossPromoViewModel::promoSmallWinItems);
        t.Field("promoLargeWinItems", &CrossPromoViewModel::promoLargeWinItems);
        t.Field("promoSmallMapItems", &CrossPromoViewModel::promoSmallMapItems);
    }

    // A new choice for the three slots, then a new close-button routine on this view model.
    void InitializeCrossPromo();
    void SmallMapButtonAction();
    void SmallWinButtonAction();
    void LargeWinButtonAction();

protected:
    void Bind() override {}
    void Unbind() override {}
};

}  // namespace ViewModels
