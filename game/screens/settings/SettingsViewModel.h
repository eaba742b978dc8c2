#pragma once

#include "game/flow/models/SettingsModel.h"
#include "game/screens/framework/core/ViewModel.h"
#include "game/screens/settings/SettingsView.h"

namespace ViewModels {

// The settings popup: the sound switch only changes the model's LocalAudio, which is applied when the
// popup unbinds; the vibration switch is stored at once. Restart and shop are offered only outside the
// first session.
class SettingsViewModel : public Velden::Core::ViewModel<Views::SettingsView, Models::SettingsModel> {
    ENGINE_COMPONENT(SettingsViewModel)

public:
    void OnAudioToggleStateChanged(bool state);
    void OnVibrationToggleStateChanged(bool state);

protected:
    void Bind() override;
    void Unbind() override;
};

}  // namespace ViewModels
