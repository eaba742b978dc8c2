/*
 * Gathers the references of the victory popup, which the layout fills in by field name and the
 * view model reads through the accessors. The five payout labels are rich texts, each driven by a
 * number animator of its own. The loot-box bar, its percentage and their root object belong
 * together, as do the video button and the container around it. The view carries no behaviour:
 * timing, visibility and clicks are handled by the view model.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/screens/framework/views/AnimatedView.h"

namespace Views {

// The victory popup: the level's payout counters, the loot-box progress bar, the coin-doubling video
// button, the delayed continue and map buttons, and the large cross-promotion panel.
class VictoryView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(VictoryView)

public:
    // The layout's references, by field name.
    static void DescribeFields(Engine::FieldTableBuilder<VictoryView>& t) {
        // The base view's references are described along with these, so both sets are filled from
        // one layout.
        Velden::Views::AnimatedView::DescribeFields(t.Base<Velden::Views::AnimatedView>());
        // Each key equals its member's name. Renaming a member together with its key means
        // changing the layout data as well.
        t.Field("earnedMoneyIndicator", &VictoryView::earnedMoneyIndicator);
        t.Field("headMoneyIndicator", &VictoryView::headMoneyIndicator);
        t.Field("oneShotTwoKillIndicator", &VictoryView::oneShotTwoKillIndicator);
        t.Field("exMoneyIndicator", &VictoryView::exMoneyIndicator);
        t.Field("completeIndicator", &VictoryView::completeIndicator);
        t.Field("lootBoxImage", &VictoryView::lootBoxImage);
        t.Field("lootBoxText", &VictoryView::lootBoxText);
        t.Field("lootBoxRoot", &VictoryView::lootBoxRoot);
        t.Field("multiplyRewardAdButtonContainer", &VictoryView::multiplyRewardAdButtonContainer);
        t.Field("multiplyRewardAdButton", &VictoryView::multiplyRewardAdButton);
        t.Field("continueButton", &VictoryView::continueButton);
        t.Field("mapButton", &VictoryView::mapButton);
        t.Field("crossPromoLargePopup", &VictoryView::crossPromoLargePopup);
        t.Field("crossPromoLargeCloseButton", &VictoryView::crossPromoLargeCloseButton);
    }

    // This counter runs up over a set time, while the other four payout labels are given a count
    // time of zero.
    Engine::Handle<Engine::UI::RichText> earnedMoneyIndicator;
    Engine::Handle<Engine::UI::RichText> headMoneyIndicator;
    Engine::Handle<Engine::UI::RichText> oneShotTwoKillIndicator;
    Engine::Handle<Engine::UI::RichText> exMoneyIndicator;
    // Shows the level-completion payout, with a "+" directly before the number.
    Engine::Handle<Engine::UI::RichText> completeIndicator;
    // Filled 0 to 1.
    Engine::Handle<Engine::UI::Image> lootBoxImage;
    // The fill of the bar as a whole percentage, rewritten at each step while the bar moves.
    Engine::Handle<Engine::UI::Text> lootBoxText;
    // Hidden when there is no loot box to make progress on.
    Engine::Handle<Engine::GameObject> lootBoxRoot;
    // Scaled to pulse the ad button.
    Engine::Handle<Engine::Transform> multiplyRewardAdButtonContainer;
    // Can be pressed while a rewarded video is available. Without its target graphic or the
    // container it is just enabled or disabled, with no pulse.
    Engine::Handle<Engine::UI::Button> multiplyRewardAdButton;
    // Hidden when the popup is bound and grown back after a delay.
    Engine::Handle<Engine::UI::Button> continueButton;
    // Starts hidden and appears with the continue button, on odd-numbered levels and when the
    // settings allow the map.
    Engine::Handle<Engine::UI::Button> mapButton;
    Engine::Handle<Engine::GameObject> crossPromoLargePopup;
    Engine::Handle<Engine::UI::Button> crossPromoLargeCloseButton;

    // An accessor may return null when the layout leaves its reference unset; the view model tests
    // for this before use.
    Engine::UI::RichText* EarnedMoneyIndicator() const { return earnedMoneyIndicator.Get(); }
    Engine::UI::RichText* HeadMoneyIndicator() const { return headMoneyIndicator.Get(); }
    Engine::UI::RichText* OneShotTwoKillIndicator() const { return oneShotTwoKillIndicator.Get(); }
    Engine::UI::RichText* ExMoneyIndicator() const { return exMoneyIndicator.Get(); }
    Engine::UI::RichText* CompleteIndicator() const { return completeIndicator.Get(); }
    Engine::UI::Image* LootBoxImage() const { return lootBoxImage.Get(); }
    Engine::UI::Text* LootBoxText() const { return lootBoxText.Get(); }
    Engine::GameObject* LootBoxRoot() const { return lootBoxRoot.Get(); }
    Engine::Transform* MultiplyRewardAdButtonContainer() const { return multiplyRewardAdButtonContainer.Get(); }
    Engine::UI::Button* MultiplyRewardAdButton() const { return multiplyRewardAdButton.Get(); }
    Engine::UI::Button* ContinueButton() const { return continueButton.Get(); }
    Engine::UI::Button* MapButton() const { return mapButton.Get(); }
    Engine::GameObject* CrossPromoLargePopup() const { return crossPromoLargePopup.Get(); }
    Engine::UI::Button* CrossPromoLargeCloseButton() const { return crossPromoLargeCloseButton.Get(); }
};

}  // namespace Views
