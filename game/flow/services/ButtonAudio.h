#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/flow/services/AudioManager.h"

// Gives a button a click sound and a light haptic. It needs a button on its object (one is added when
// there is none).
class ButtonAudio : public Engine::Behaviour {
    ENGINE_COMPONENT(ButtonAudio)

public:
    Managers::AudioManager::ButtonType buttonType = Managers::AudioManager::ButtonType::DefaultButton;
    Engine::Handle<Engine::UI::Button> _button;  // the button on the same object when not set
    bool visionButton = false;

    static void DescribeFields(Engine::FieldTableBuilder<ButtonAudio>& t);

    // A Selection haptic (when vibration is on), then the vision sound for the vision button, else a random
    // clip of the button type's sounds.
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;
};
