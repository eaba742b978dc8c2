#pragma once

#include "engine/core/Handle.h"

namespace ViewModels {
class SettingsViewModel;
}

namespace Models {

// The in-level settings popup: the sound switch is applied when the popup closes (LocalAudio holds the
// choice until then), the vibration switch at once; restart and shop buttons.
class SettingsModel {
public:
    SettingsModel();

    // The sound switch as shown on the open popup.
    bool LocalAudio = true;

    // Sound on = not AudioManager.Muted.
    bool Sounds() const;
    void SetSounds(bool value);
    bool Musics() const;
    void SetMusics(bool value);
    // PlayerData.VibrationEnabled.
    bool Vibrations() const;
    void SetVibrations(bool value);

    void Close();
    // Closes the popup; once it has closed, opens the shop.
    void OpenShop();
    // Stops the arrow in flight, restarts the level and closes the popup.
    void Restart();

    ViewModels::SettingsViewModel* ViewModel() const;

private:
    Engine::Handle<ViewModels::SettingsViewModel> viewModel_;
};

}  // namespace Models
