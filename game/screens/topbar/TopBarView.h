/*
 * Gathers the references that the top bar's view model works on: texts, buttons, an animator and
 * plain objects to show or hide. The layout fills the handles through the field table, and the
 * accessors hand them out as pointers. The view itself holds no logic, so colours, texts and
 * visibility are set from outside.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/framework/views/SimpleView.h"

namespace Views {

// The heads-up display over the level: coin balance, level label, arrow counter, settings button, damage
// overlay and the touch guide lines. Combat writes bulletIndicator's text and shows or hides buletView.
class TopBarView : public Velden::Views::SimpleView {
    ENGINE_COMPONENT(TopBarView)

public:
    // The layout's references, by field name.
    static void DescribeFields(Engine::FieldTableBuilder<TopBarView>& t) {
        // Adds the fields of the base view first, under its own type.
        Velden::Views::SimpleView::DescribeFields(t.Base<Velden::Views::SimpleView>());
        t.Field("moneyIndicator", &TopBarView::moneyIndicator);
        t.Field("moneyIndicatorAnimator", &TopBarView::moneyIndicatorAnimator);
        t.Field("moneyIndicatorShopButton", &TopBarView::moneyIndicatorShopButton);
        t.Field("levelIndicator", &TopBarView::levelIndicator);
        t.Field("bulletIndicator", &TopBarView::bulletIndicator);
        // The key is spelled like the member, with a single l; the layout data has to use the same
        // spelling for the reference to be found.
        t.Field("buletView", &TopBarView::buletView);
        t.Field("settingsButton", &TopBarView::settingsButton);
        t.Field("rightTouchLine", &TopBarView::rightTouchLine);
        t.Field("leftTouchLine", &TopBarView::leftTouchLine);
        t.Field("damageEffect", &TopBarView::damageEffect);
    }

    Engine::Handle<Engine::UI::Text> moneyIndicator;
    // Coin panel states: trigger "reset", bool "open".
    Engine::Handle<Engine::Animator> moneyIndicatorAnimator;
    // Its parent object is the coin panel.
    Engine::Handle<Engine::UI::Button> moneyIndicatorShopButton;
    // Receives the localised level word followed by the number, and is shown or hidden by its own
    // flag in the model.
    Engine::Handle<Engine::UI::Text> levelIndicator;
    // The top bar's view model sets the colour of this text, green or red depending on the arrow
    // count.
    Engine::Handle<Engine::UI::Text> bulletIndicator;
    Engine::Handle<Engine::GameObject> buletView;
    // Shown and hidden together with the coin panel, from one flag in the model.
    Engine::Handle<Engine::UI::Button> settingsButton;
    // The two guide lines are refreshed together whenever either of their flags changes.
    Engine::Handle<Engine::GameObject> rightTouchLine;
    Engine::Handle<Engine::GameObject> leftTouchLine;
    Engine::Handle<Engine::GameObject> damageEffect;

    // The accessors resolve the handle at each call and may return null, so the result should be
    // tested and not kept for later.
    Engine::UI::Text* MoneyIndicator() const { return moneyIndicator.Get(); }
    Engine::Animator* MoneyIndicatorAnimator() const { return moneyIndicatorAnimator.Get(); }
    Engine::UI::Button* MoneyIndicatorShopButton() const { return moneyIndicatorShopButton.Get(); }
    Engine::UI::Text* LevelIndicator() const { return levelIndicator.Get(); }
    Engine::UI::Text* BulletIndicator() const { return bulletIndicator.Get(); }
    Engine::GameObject* BuletView() const { return buletView.Get(); }
    Engine::UI::Button* SettingsButton() const { return settingsButton.Get(); }
    Engine::GameObject* RightTouchLine() const { return rightTouchLine.Get(); }
    Engine::GameObject* LeftTouchLine() const { return leftTouchLine.Get(); }
    Engine::GameObject* DamageEffect() const { return damageEffect.Get(); }
};

}  // namespace Views
