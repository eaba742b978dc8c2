/*
 * Connects the in-level settings popup to its model, with a different write path for each switch.
 * Sound is read into the model's LocalAudio on Bind, changed there by the switch, and stored on
 * Unbind; vibration goes to the model on each flip. Close, restart and shop clicks call the model
 * directly. Bind also decides whether restart and shop are visible.
 */
#include "game/screens/settings/SettingsViewModel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/SceneManagers.h"

namespace ViewModels {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Views::SettingsView>(),
                                           Engine::ComponentRegistry::Register<SettingsViewModel>(), true);

}  // namespace

void SettingsViewModel::Bind() {
    Views::SettingsView* view = View();
    Models::SettingsModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    if (auto* close = view->BottomCloseButton()) {
        close->onClick.AddListener(model, &Models::SettingsModel::Close);
    }
    // Fills the working copy before the audio switch reads it. Unbind stores this copy even if the
    // switch was never touched, so it has to start from the saved value.
    model->LocalAudio = Models::PlayerData::SoundEnabled();
    if (auto* restart = view->RestartButton()) {
        restart->onClick.AddListener(model, &Models::SettingsModel::Restart);
    }
    if (auto* shop = view->ShopButton()) {
        shop->onClick.AddListener(model, &Models::SettingsModel::OpenShop);
    }
    // The switches take the stored values before anyone listens, so setting them writes nothing back.
    if (auto* audio = view->AudioToggle()) {
        audio->Set(model->LocalAudio);
    }
    if (auto* vibration = view->VibrationToggle()) {
        vibration->Set(model->Vibrations());
    }
    if (auto* audio = view->AudioToggle()) {
        audio->StateChanged.Subscribe({this, &SettingsViewModel::OnAudioToggleStateChanged});
    }
    if (auto* vibration = view->VibrationToggle()) {
        vibration->StateChanged.Subscribe({this, &SettingsViewModel::OnVibrationToggleStateChanged});
    }
    auto* game = Utilities::FindManager<Managers::GameManager>();
    // A missing game manager counts as not being the first session: null gives true and both
    // buttons show, while a manager with firstSession set gives false and hides both.
    const bool offerLevelButtons = game == nullptr || !game->firstSession;
    if (auto* shop = view->ShopButton()) {
        shop->gameObject().SetActive(offerLevelButtons);
    }
    if (auto* restart = view->RestartButton()) {
        restart->gameObject().SetActive(offerLevelButtons);
    }
}

void SettingsViewModel::Unbind() {
    Views::SettingsView* view = View();
    Models::SettingsModel* model = Model();
    // Only the model is required here. When the view is already gone, the listener removal is
    // skipped but the sound choice is still stored.
    if (model == nullptr) {
        return;
    }
    if (view != nullptr) {
        if (auto* audio = view->AudioToggle()) {
            audio->StateChanged.Unsubscribe({this, &SettingsViewModel::OnAudioToggleStateChanged});
        }
        if (auto* vibration = view->VibrationToggle()) {
            vibration->StateChanged.Unsubscribe({this, &SettingsViewModel::OnVibrationToggleStateChanged});
        }
        if (auto* close = view->BottomCloseButton()) {
            close->onClick.RemoveListener(model, &Models::SettingsModel::Close);
        }
        if (auto* restart = view->RestartButton()) {
            restart->onClick.RemoveListener(model, &Models::SettingsModel::Restart);
        }
        if (auto* shop = view->ShopButton()) {
            shop->onClick.RemoveListener(model, &Models::SettingsModel::OpenShop);
        }
    }
    // The single point where the sound choice is applied. Flipping from on to off and back to on
    // leads to one SetSounds(true) here, with no write in between.
    model->SetSounds(model->LocalAudio);
}

void SettingsViewModel::OnAudioToggleStateChanged(bool state) {
    if (auto* model = Model()) {
        model->LocalAudio = state;
    }
}

// Stored at once, so nothing is left for Unbind to apply.
void SettingsViewModel::OnVibrationToggleStateChanged(bool state) {
    if (auto* model = Model()) {
        model->SetVibrations(state);
    }
}

}  // namespace ViewModels
