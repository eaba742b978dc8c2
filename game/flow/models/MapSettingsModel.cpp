/*
 * Backs the two switches of the map's settings popup without keeping a copy of their values.
 * Vibration goes straight to PlayerData, while sound goes to the audio manager when the scene has
 * one and to PlayerData otherwise. The getter and the setter choose the source by the same test,
 * so they must be changed together.
 */
#include "game/flow/models/MapSettingsModel.h"

#include "game/flow/services/AudioManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/SceneManagers.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/settings/MapSettingsViewModel.h"

namespace Models {

MapSettingsModel::MapSettingsModel()
    : viewModel_(Velden::Core::UIModule::Get<ViewModels::MapSettingsViewModel>()) {}

ViewModels::MapSettingsViewModel* MapSettingsModel::ViewModel() const {
    return viewModel_.Get();
}

bool MapSettingsModel::Sounds() const {
    auto* audio = Utilities::FindManager<Managers::AudioManager>();
    return audio != nullptr ? !audio->Muted() : PlayerData::SoundEnabled();
}

void MapSettingsModel::SetSounds(bool value) {
    if (auto* audio = Utilities::FindManager<Managers::AudioManager>()) {
        // The switch means sound on and the manager stores muted, hence the negation here and in
        // Sounds().
        audio->SetMuted(!value);
    } else {
        PlayerData::SetSoundEnabled(value);
    }
}

bool MapSettingsModel::Vibrations() const {
    return PlayerData::VibrationEnabled();
}

void MapSettingsModel::SetVibrations(bool value) {
    PlayerData::SetVibrationEnabled(value);
}

void MapSettingsModel::Close() {
    if (auto* viewModel = ViewModel()) {
        viewModel->Close();
    }
}

}  // namespace Models
