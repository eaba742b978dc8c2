#pragma once

#include "game/flow/models/RateUsModel.h"
#include "game/screens/framework/core/ViewModel.h"
#include "game/screens/rateus/RateUsView.h"

namespace ViewModels {

// The star rating: a rating of at least the model's threshold starts the store review on this view model;
// five stars also close the popup.
class RateUsViewModel : public Velden::Core::ViewModel<Views::RateUsView, Models::RateUsModel> {
    ENGINE_COMPONENT(RateUsViewModel)

public:
    void Rate(int value);

protected:
    void Bind() override;
    void Unbind() override;
};

}  // namespace ViewModels
