/*
 * Backs the settings popup's sound, music and vibration switches and its close, shop and restart
 * buttons. Sound and music go to the AudioManager while one can be found and to PlayerData
 * otherwise, so the getter and the setter of a switch pick their source by the same test.
 * Vibration uses PlayerData alone. The buttons reach the popup through the view model taken from
 * the UIModule in the constructor, and skip that step when it is missing.
 */
#include "game/flow/models/SettingsModel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/services/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/SceneManagers.h"
#include "game/flow/UIManager.h"
#include "game/screens/framework/core/UIModule.h"
#include "game/screens/settings/SettingsViewModel.h"

namespace Models {
namespace {

// Arrows in flight carry this tag.
constexpr const char* kArrowTag = "As_Arrow";

}  // namespace

SettingsModel::SettingsModel()
    : viewModel_(Velden::Core::UIModule::Get<ViewModels::SettingsViewModel>()) {}

ViewModels::SettingsViewModel* SettingsModel::ViewModel() const {
    return viewModel_.Get();
}

bool SettingsModel::Sounds() const {
    // The audio manager holds the opposite sense, muted instead of on, hence the negation; the
    // PlayerData fallback holds "on" directly. A muted manager gives false here.
    auto* audio = Utilities::FindManager<Managers::AudioManager>();
    return audio != nullptr ? !audio->Muted() : PlayerData::SoundEnabled();
}

void SettingsModel::SetSounds(bool value) {
    if (auto* audio = Utilities::FindManager<Managers::AudioManager>()) {
        audio->SetMuted(!value);
    } else {
        PlayerData::SetSoundEnabled(value);
    }
}

bool SettingsModel::Musics() const {
    auto* audio = Utilities::FindManager<Managers::AudioManager>();
    return audio != nullptr ? !audio->MusicMuted() : PlayerData::MusicEnabled();
}

void SettingsModel::SetMusics(bool value) {
    if (auto* audio = Utilities::FindManager<Managers::AudioManager>()) {
        audio->SetMusicMuted(!value);
    } else {
        PlayerData::SetMusicEnabled(value);
    }
}

bool SettingsModel::Vibrations() const {
    return PlayerData::VibrationEnabled();
}

void SettingsModel::SetVibrations(bool value) {
    PlayerData::SetVibrationEnabled(value);
}

void SettingsModel::Close() {
    if (auto* viewModel = ViewModel()) {
        viewModel->Close();
    }
}

void SettingsModel::OpenShop() {
    if (auto* viewModel = ViewModel()) {
        // The lambda captures nothing and looks the UIManager up when it runs, so it does not
        // depend on this model still existing.
        viewModel->Close([] {
            if (auto* ui = Utilities::FindManager<Managers::UIManager>()) {
                ui->ShowShopPopup({});
            }
        });
    }
}

void SettingsModel::Restart() {
    if (Engine::GameObject* arrow = Engine::GameObject::FindWithTag(kArrowTag)) {
        if (auto* body = arrow->GetComponent<Engine::Rigidbody>()) {
            body->SetIsKinematic(true);
        }
    }
    // The restart is requested before the popup closes, and goes ahead even when no arrow or
    // rigidbody was found.
    if (auto* game = Utilities::FindManager<Managers::GameManager>()) {
        game->SettingsRestart();
    }
    if (auto* viewModel = ViewModel()) {
        viewModel->Close();
    }
}

}  // namespace Models
