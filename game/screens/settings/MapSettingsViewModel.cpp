/*
 * Connects the map's settings popup to its model in both directions. Bind copies the stored sound
 * and vibration settings into the switches and then listens to them; each later flip goes through
 * a handler straight into the model. Unbind takes off what Bind attached, pair by pair.
 */
#include "game/screens/settings/MapSettingsViewModel.h"

#include "engine/assets/ComponentRegistry.h"

namespace ViewModels {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<Views::MapSettingsView>(),
                                           Engine::ComponentRegistry::Register<MapSettingsViewModel>(), true);

}  // namespace

void MapSettingsViewModel::Bind() {
    Views::MapSettingsView* view = View();
    Models::MapSettingsModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    if (auto* close = view->CloseButton()) {
        close->onClick.AddListener(model, &Models::MapSettingsModel::Close);
    }
    if (auto* audio = view->AudioToggle()) {
        // Both switches are set before the subscriptions below, so showing a stored value cannot
        // reach the handlers and write the same setting back.
        audio->Set(model->Sounds());
    }
    if (auto* vibration = view->VibrationToggle()) {
        vibration->Set(model->Vibrations());
    }
    if (auto* audio = view->AudioToggle()) {
        audio->StateChanged.Subscribe({this, &MapSettingsViewModel::OnAudioToggleStateChanged});
    }
    if (auto* vibration = view->VibrationToggle()) {
        vibration->StateChanged.Subscribe({this, &MapSettingsViewModel::OnVibrationToggleStateChanged});
    }
}

void MapSettingsViewModel::Unbind() {
    Views::MapSettingsView* view = View();
    Models::MapSettingsModel* model = Model();
    if (view == nullptr || model == nullptr) {
        return;
    }
    if (auto* close = view->CloseButton()) {
        // Removal names the same object and method that AddListener was given; a different pair
        // would not match.
        close->onClick.RemoveListener(model, &Models::MapSettingsModel::Close);
    }
    if (auto* audio = view->AudioToggle()) {
        audio->StateChanged.Unsubscribe({this, &MapSettingsViewModel::OnAudioToggleStateChanged});
    }
    if (auto* vibration = view->VibrationToggle()) {
        vibration->StateChanged.Unsubscribe({this, &MapSettingsViewModel::OnVibrationToggleStateChanged});
    }
}

// The model is looked up for each event, so a flip that arrives without one is dropped.
void MapSettingsViewModel::OnAudioToggleStateChanged(bool state) {
    if (auto* model = Model()) {
        model->SetSounds(state);
    }
}

void MapSettingsViewModel::OnVibrationToggleStateChanged(bool state) {
    if (auto* model = Model()) {
        model->SetVibrations(state);
    }
}

}  // namespace ViewModels
