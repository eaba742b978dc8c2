#pragma once

#include <functional>

#include "engine/core/Handle.h"

namespace ViewModels {
class RateUsViewModel;
}

namespace Models {

// The rate-us popup's model: a rating of at least PassThreshold stars asks for the store review.
class RateUsModel {
public:
    RateUsModel();

    // Supplied by the opener (it shows the victory popup); runs once the popup has closed.
    std::function<void()> CloseAction;
    int PassThreshold = 5;

    void Close();

    ViewModels::RateUsViewModel* ViewModel() const;

private:
    Engine::Handle<ViewModels::RateUsViewModel> _viewModel;
};

}  // namespace Models
