#pragma once

#include "game/flow/models/MapSettingsModel.h"
#include "game/screens/framework/core/ViewModel.h"
#include "game/screens/settings/MapSettingsView.h"

namespace ViewModels {

// The map-settings popup: both switches write their setting at once.
class MapSettingsViewModel : public Velden::Core::ViewModel<Views::MapSettingsView, Models::MapSettingsModel> {
    ENGINE_COMPONENT(MapSettingsViewModel)

public:
    void OnAudioToggleStateChanged(bool state);
    void OnVibrationToggleStateChanged(bool state);

protected:
    void Bind() override;
    void Unbind() override;
};

}  // namespace ViewModels
