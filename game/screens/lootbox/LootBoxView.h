/*
 * Holds the popup's references to its scene objects and registers them as named fields, while the
 * sequence that moves and shows them lives in LootBoxViewModel. Each reference is a handle, read
 * through a getter that returns a plain pointer. That pointer can be null when the layout leaves a
 * reference unset, so callers check it before use.
 */
#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichText.h"
#include "game/flow/services/LootBoxBehaviour.h"
#include "game/screens/framework/views/AnimatedView.h"

namespace Views {

// The loot-box popup: the filling bar with its percentage, the chest that opens, the reward's flight and
// texts, and the claim buttons.
class LootBoxView : public Velden::Views::AnimatedView {
    ENGINE_COMPONENT(LootBoxView)

public:
    // The layout's references, by field name.
    static void DescribeFields(Engine::FieldTableBuilder<LootBoxView>& t) {
        // The base view's fields are registered through the same table; without this call the
        // references AnimatedView describes would be missing from it.
        Velden::Views::AnimatedView::DescribeFields(t.Base<Velden::Views::AnimatedView>());
        t.Field("topTextView", &LootBoxView::topTextView);
        t.Field("costText", &LootBoxView::costText);
        t.Field("uiFillMask", &LootBoxView::uiFillMask);
        t.Field("lootBox", &LootBoxView::lootBox);
        t.Field("lootBoxImage", &LootBoxView::lootBoxImage);
        t.Field("lootBoxClosed", &LootBoxView::lootBoxClosed);
        t.Field("lootBoxOpened", &LootBoxView::lootBoxOpened);
        t.Field("thumbnail", &LootBoxView::thumbnail);
        t.Field("thumbnailStart", &LootBoxView::thumbnailStart);
        t.Field("thumbnailEnd", &LootBoxView::thumbnailEnd);
        t.Field("shineEffect", &LootBoxView::shineEffect);
        t.Field("adButtonsContainer", &LootBoxView::adButtonsContainer);
        t.Field("claimWithAdButton", &LootBoxView::claimWithAdButton);
        t.Field("simpleClaimButton", &LootBoxView::simpleClaimButton);
        t.Field("simpleClaimButtonText", &LootBoxView::simpleClaimButtonText);
        t.Field("defaultButtonsContainer", &LootBoxView::defaultButtonsContainer);
        t.Field("continueButton", &LootBoxView::continueButton);
    }

    // Shows the counting percentage while the bar fills, then the reward's title once it is
    // revealed.
    Engine::Handle<Engine::UI::RichText> topTextView;
    // Stays empty for coins and for a reward without a shop entry.
    Engine::Handle<Engine::UI::RichText> costText;
    // Its material's "_RenderBelow" is the filled fraction.
    Engine::Handle<Engine::UI::RawImage> uiFillMask;
    // Its getter is called LootBoxBehaviour, not LootBox; the view model calls Open on it and
    // continues from the callback.
    Engine::Handle<Behaviours::LootBoxBehaviour> lootBox;
    // The transform that is moved; lootBoxClosed and lootBoxOpened below only supply the local
    // positions it is placed at or moved to.
    Engine::Handle<Engine::Transform> lootBoxImage;
    Engine::Handle<Engine::Transform> lootBoxClosed;
    Engine::Handle<Engine::Transform> lootBoxOpened;
    // Hidden at bind; it gets the reward's sprite in Reveal and flies from thumbnailStart to
    // thumbnailEnd after the chest has opened.
    Engine::Handle<Engine::UI::Image> thumbnail;
    Engine::Handle<Engine::Transform> thumbnailStart;
    Engine::Handle<Engine::Transform> thumbnailEnd;
    // Switched on when the thumbnail's flight ends.
    Engine::Handle<Engine::GameObject> shineEffect;
    // Bind shows either this container or defaultButtonsContainer, depending on the model's
    // ShowAdContainer.
    Engine::Handle<Engine::GameObject> adButtonsContainer;
    Engine::Handle<Engine::UI::Button> claimWithAdButton;
    // Serves as the delayed "No Thanks" button or, when the reward is already unlocked, as
    // "CONTINUE"; both continue without an ad.
    Engine::Handle<Engine::UI::Button> simpleClaimButton;
    Engine::Handle<Engine::UI::RichText> simpleClaimButtonText;
    Engine::Handle<Engine::GameObject> defaultButtonsContainer;
    Engine::Handle<Engine::UI::Button> continueButton;

    Engine::UI::RichText* TopTextView() const { return topTextView.Get(); }
    Engine::UI::RichText* CostText() const { return costText.Get(); }
    Engine::UI::RawImage* UIFillMask() const { return uiFillMask.Get(); }
    Behaviours::LootBoxBehaviour* LootBoxBehaviour() const { return lootBox.Get(); }
    Engine::Transform* LootBoxImage() const { return lootBoxImage.Get(); }
    Engine::Transform* LootBoxClosed() const { return lootBoxClosed.Get(); }
    Engine::Transform* LootBoxOpened() const { return lootBoxOpened.Get(); }
    Engine::UI::Image* Thumbnail() const { return thumbnail.Get(); }
    Engine::Transform* ThumbnailStart() const { return thumbnailStart.Get(); }
    Engine::Transform* ThumbnailEnd() const { return thumbnailEnd.Get(); }
    Engine::GameObject* ShineEffect() const { return shineEffect.Get(); }
    Engine::GameObject* AdButtonsContainer() const { return adButtonsContainer.Get(); }
    Engine::UI::Button* ClaimWithAdButton() const { return claimWithAdButton.Get(); }
    Engine::UI::Button* SimpleClaimButton() const { return simpleClaimButton.Get(); }
    Engine::UI::RichText* SimpleClaimButtonText() const { return simpleClaimButtonText.Get(); }
    Engine::GameObject* DefaultButtonsContainer() const { return defaultButtonsContainer.Get(); }
    Engine::UI::Button* ContinueButton() const { return continueButton.Get(); }
};

}  // namespace Views
