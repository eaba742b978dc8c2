#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/screens/framework/views/AnimatedView.h"

namespace Views {

// The defeat popup: the countdown heart, the reason of the defeat (written by combat before it opens), the
// continue-with-video, shop and retry buttons.
class DefeatView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(DefeatView)

public:
    // The layout's references, by field name.
    static void DescribeFields(Engine::FieldTableBuilder<DefeatView>& t) {
        Velden::Views::AnimatedView::DescribeFields(t.Base<Velden::Views::AnimatedView>());
        t.Field("heartIndicator", &DefeatView::heartIndicator);
        t.Field("defeatInformation", &DefeatView::defeatInformation);
        t.Field("continueAdButton", &DefeatView::continueAdButton);
        t.Field("shopButton", &DefeatView::shopButton);
        t.Field("retryButton", &DefeatView::retryButton);
    }

    // Filled 0 to 1 over the countdown.
    Engine::Handle<Engine::UI::Image> heartIndicator;
    Engine::Handle<Engine::UI::RichText> defeatInformation;
    Engine::Handle<Engine::UI::Button> continueAdButton;
    Engine::Handle<Engine::UI::Button> shopButton;
    Engine::Handle<Engine::UI::Button> retryButton;

    Engine::UI::Image* HeartIndicator() const { return heartIndicator.Get(); }
    Engine::UI::RichText* DefeatInformation() const { return defeatInformation.Get(); }
    Engine::UI::Button* ContinueAdButton() const { return continueAdButton.Get(); }
    Engine::UI::Button* ShopButton() const { return shopButton.Get(); }
    Engine::UI::Button* RetryButton() const { return retryButton.Get(); }
};

}  // namespace Views
