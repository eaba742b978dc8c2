#pragma once

#include <functional>

namespace Models {

// The store-feature popup's model. Nothing in the game opens that popup.
class ShowAnimModel {
public:
    std::function<void()> CloseAction;

    void Initialize() {}
    // Closes the store-feature popup (no callback).
    void Close();
};

}  // namespace Models
