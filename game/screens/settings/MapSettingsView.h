#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/screens/framework/views/AnimatedView.h"
#include "game/screens/framework/widgets/ModernToggleElement.h"

namespace Views {

// The level map's settings popup.
class MapSettingsView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(MapSettingsView)

public:
    Engine::Handle<ModernToggleElement> audioToggle;
    Engine::Handle<ModernToggleElement> vibrationToggle;
    Engine::Handle<Engine::UI::Button> closeButton;

    ModernToggleElement* AudioToggle() const { return audioToggle.Get(); }
    ModernToggleElement* VibrationToggle() const { return vibrationToggle.Get(); }
    Engine::UI::Button* CloseButton() const { return closeButton.Get(); }
};

}  // namespace Views
