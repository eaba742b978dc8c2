/*
 * Holds the start menu's three buttons as handles that the layout fills in by name. The accessors
 * turn them into plain pointers for the view model, which attaches the clicks.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/screens/framework/views/AnimatedView.h"

namespace Views {

// The first-session start menu.
class StartMenuView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(StartMenuView)

public:
    // The layout's references, by field name.
    static void DescribeFields(Engine::FieldTableBuilder<StartMenuView>& t) {
        // The base view's fields go into the same table, so its own references are filled as well.
        Velden::Views::AnimatedView::DescribeFields(t.Base<Velden::Views::AnimatedView>());
        t.Field("tapToPlayButton", &StartMenuView::tapToPlayButton);
        t.Field("dailyRewardButton", &StartMenuView::dailyRewardButton);
        t.Field("shopButton", &StartMenuView::shopButton);
    }

    Engine::Handle<Engine::UI::Button> tapToPlayButton;
    Engine::Handle<Engine::UI::Button> dailyRewardButton;
    Engine::Handle<Engine::UI::Button> shopButton;

    // The accessors may return null for an unset handle, so callers test the result before use.
    Engine::UI::Button* TapToPlayButton() const { return tapToPlayButton.Get(); }
    Engine::UI::Button* DailyRewardButton() const { return dailyRewardButton.Get(); }
    Engine::UI::Button* ShopButton() const { return shopButton.Get(); }
};

}  // namespace Views
