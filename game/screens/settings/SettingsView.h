/*
 * Holds the references of the in-level settings popup, filled from the layout through the field
 * table and read through the accessors. It decides nothing itself: what a switch writes, and
 * whether the restart and shop buttons are visible, is settled by the view model that binds it.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/screens/framework/views/AnimatedView.h"
#include "game/screens/framework/widgets/ModernToggleElement.h"

namespace Views {

// The in-level settings popup. musicToggle and pravicyPolitice are part of the layout but not bound.
class SettingsView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(SettingsView)

public:
    // The layout's references, by field name.
    static void DescribeFields(Engine::FieldTableBuilder<SettingsView>& t) {
        Velden::Views::AnimatedView::DescribeFields(t.Base<Velden::Views::AnimatedView>());
        t.Field("audioToggle", &SettingsView::audioToggle);
        t.Field("musicToggle", &SettingsView::musicToggle);
        t.Field("vibrationToggle", &SettingsView::vibrationToggle);
        // The key is matched as text, so its spelling has to stay the same here and in the layout.
        t.Field("pravicyPolitice", &SettingsView::pravicyPolitice);
        t.Field("bottomCloseButton", &SettingsView::bottomCloseButton);
        t.Field("restartButton", &SettingsView::restartButton);
        t.Field("shopButton", &SettingsView::shopButton);
    }

    Engine::Handle<ModernToggleElement> audioToggle;
    Engine::Handle<ModernToggleElement> musicToggle;
    Engine::Handle<ModernToggleElement> vibrationToggle;
    Engine::Handle<Engine::UI::Button> pravicyPolitice;
    Engine::Handle<Engine::UI::Button> bottomCloseButton;
    Engine::Handle<Engine::UI::Button> restartButton;
    Engine::Handle<Engine::UI::Button> shopButton;

    // The accessors return whatever the handle resolves to at that moment. The result can be null,
    // so callers test it, and they fetch it again on each use instead of keeping the pointer.
    ModernToggleElement* AudioToggle() const { return audioToggle.Get(); }
    ModernToggleElement* MusicToggle() const { return musicToggle.Get(); }
    ModernToggleElement* VibrationToggle() const { return vibrationToggle.Get(); }
    Engine::UI::Button* PravicyPolitice() const { return pravicyPolitice.Get(); }
    Engine::UI::Button* BottomCloseButton() const { return bottomCloseButton.Get(); }
    Engine::UI::Button* RestartButton() const { return restartButton.Get(); }
    Engine::UI::Button* ShopButton() const { return shopButton.Get(); }
};

}  // namespace Views
