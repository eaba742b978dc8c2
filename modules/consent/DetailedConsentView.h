#pragma once

#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RichText.h"
#include "modules/consent/ConsentPromptViewBase.h"

namespace CorvaneGames::DataUsageConsent {

// The consent prompt: a thank-you line naming the product, the consent text with its privacy and terms
// links, and one accept button. Accepting stores Yes and plays the close animation, whose end (the
// animation event "OnClose") dismisses the prompt.
class DetailedConsentView : public ConsentPromptViewBase,
                            public Engine::UI::IPointerClickHandler,
                            public Engine::AnimationEventReceiver {
    ENGINE_COMPONENT(DetailedConsentView)

    // The animator parameter that starts the close animation (a bool).
    static constexpr const char* kCloseParameter = "close";
    static int Close() { return Engine::Animator::StringToHash(kCloseParameter); }

    static constexpr const char* kPrivacyLinkId = "privacy";
    static constexpr const char* kTermsLinkId = "terms";

    DetailedConsentView();

    Engine::Handle<Engine::Animator> popupAnimator;
    Engine::Handle<Engine::UI::RichText> thanksForDownloadingText;
    Engine::Handle<Engine::UI::RichText> consentText;
    Engine::Handle<Engine::UI::Button> okButton;

    static void DescribeFields(Engine::FieldTableBuilder<DetailedConsentView>& t);

    void Set(DataUsageConsentConfig* config) override;
    // Opens the page of the link under the pointer: "privacy" or "terms"; elsewhere nothing.
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

    void OnOkClick();
    // The end of the close animation.
    void OnClose();

protected:
    void OnDisable() override;

private:
    DataUsageConsentConfig* config_ = nullptr;
    bool listening_ = false;
};

}  // namespace CorvaneGames::DataUsageConsent
