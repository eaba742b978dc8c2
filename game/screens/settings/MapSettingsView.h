/*
 * Gathers the references of the map's settings popup, two switches and a close button, so that its
 * view model can reach them without knowing the layout.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/screens/framework/views/AnimatedView.h"
#include "game/screens/framework/widgets/ModernToggleElement.h"

namespace Views {

// The level map's settings popup.
class MapSettingsView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(MapSettingsView)

public:
    // The layout's references, by field name.
    static void DescribeFields(Engine::FieldTableBuilder<MapSettingsView>& t) {
        Velden::Views::AnimatedView::DescribeFields(t.Base<Velden::Views::AnimatedView>());
        // The quoted names tie each handle to its entry in the layout, so a rename has to happen
        // on both sides.
        t.Field("audioToggle", &MapSettingsView::audioToggle);
        t.Field("vibrationToggle", &MapSettingsView::vibrationToggle);
        t.Field("closeButton", &MapSettingsView::closeButton);
    }

    Engine::Handle<ModernToggleElement> audioToggle;
    Engine::Handle<ModernToggleElement> vibrationToggle;
    Engine::Handle<Engine::UI::Button> closeButton;

    // Each call resolves the handle anew and may give null, which callers test before use.
    ModernToggleElement* AudioToggle() const { return audioToggle.Get(); }
    ModernToggleElement* VibrationToggle() const { return vibrationToggle.Get(); }
    Engine::UI::Button* CloseButton() const { return closeButton.Get(); }
};

}  // namespace Views
