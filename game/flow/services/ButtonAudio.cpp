/*
 * Answers a button click with a haptic and a sound. Awake finds or adds the button and subscribes
 * OnClick, and OnDestroy withdraws it. OnClick plays the vision sound or asks the shared
 * AudioManager for its button type's clips, picks one at random and hands it back for playing.
 */
#include "game/flow/services/ButtonAudio.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/flow/services/ListExtensions.h"
#include "game/flow/services/VibrationManager.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<ButtonAudio>(), true);

}  // namespace

void ButtonAudio::DescribeFields(Engine::FieldTableBuilder<ButtonAudio>& t) {
    t.Field("buttonType", &ButtonAudio::buttonType);
    t.Field("_button", &ButtonAudio::_button);
    t.Field("visionButton", &ButtonAudio::visionButton);
}

void ButtonAudio::Awake() {
    if (!_button) {
        Engine::UI::Button* button = GetComponent<Engine::UI::Button>();
        if (button == nullptr)
            button = gameObject().AddComponent<Engine::UI::Button>();
        _button = button;
    }
    if (Engine::UI::Button* button = _button.Get())
        button->onClick.AddListener(this, &ButtonAudio::OnClick);
}

void ButtonAudio::OnDestroy() {
    // The button may outlive this component, and the listener was added with `this`, so it has to
    // be removed before the component goes.
    if (Engine::UI::Button* button = _button.Get())
        button->onClick.RemoveListener(this, &ButtonAudio::OnClick);
}

void ButtonAudio::OnClick() {
    Managers::VibrationManager::Haptic(CorvaneGames::VibrationModule::VibrationType::Selection);
    Managers::AudioManager* audio = Managers::AudioManager::Instance();
    if (audio == nullptr) {
        Engine::Log::Warning("ButtonAudio: no audio manager; the click is silent");
        return;
    }
    if (visionButton) {
        audio->VisionSound();
        return;
    }
    const Managers::AudioManager::ClipPtr* clip =
        ListExtensions::Random(audio->ObjectTypeSoundSelect(buttonType));
    // A button type without a clip ends here quietly, after the haptic and without a warning.
    if (clip == nullptr || *clip == nullptr)
        return;
    audio->ButtonClick(*clip);
}
