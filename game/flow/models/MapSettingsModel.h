#pragma once

#include <functional>

#include "engine/core/Handle.h"

namespace ViewModels {
class MapSettingsViewModel;
}

namespace Models {

// The level map's settings popup: both switches take effect at once.
class MapSettingsModel {
public:
    MapSettingsModel();

    // Stored by the opener; closing does not run it.
    std::function<void()> CloseAction;

    bool Sounds() const;
    void SetSounds(bool value);
    bool Vibrations() const;
    void SetVibrations(bool value);

    void Close();

    ViewModels::MapSettingsViewModel* ViewModel() const;

private:
    Engine::Handle<ViewModels::MapSettingsViewModel> viewModel_;
};

}  // namespace Models
