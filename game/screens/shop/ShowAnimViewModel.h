#pragma once

#include "game/flow/models/ShowAnimModel.h"
#include "game/screens/framework/core/ViewModel.h"
#include "game/screens/shop/ShowAnimView.h"

namespace ViewModels {

// The store-feature popup: its close button closes it; opening and closing put the shop's feature canvas
// back in its normal drawing order.
class ShowAnimViewModel : public Velden::Core::ViewModel<Views::ShowAnimView, Models::ShowAnimModel> {
    ENGINE_COMPONENT(ShowAnimViewModel)

public:
    static void DescribeFields(Engine::FieldTableBuilder<ShowAnimViewModel>& t) {
        ViewModel::DescribeFields(t.Base<ViewModel>());
    }

    void StoreFeatureClose();

protected:
    void Bind() override;
    void Unbind() override;
};

}  // namespace ViewModels
