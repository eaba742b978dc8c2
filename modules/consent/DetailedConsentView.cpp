/*
 * Runs the consent prompt from the moment it gets its config to its dismissal. Set fills in the
 * product name and hooks up the button; a click on the button stores Yes and starts the close
 * animation, whose end event reaches OnClose and dismisses the prompt. Clicks on the consent text
 * take a separate path: the link under the pointer picks the page to open, and the prompt stays
 * up.
 */
#include "modules/consent/DetailedConsentView.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/util/Format.h"
#include "framework/logging/Extensions.h"
#include "modules/consent/DataUsageConsentConfig.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "modules/consent/TextLinkLookup.h"

namespace CorvaneGames::DataUsageConsent {

DetailedConsentView::DetailedConsentView() {
    RegisterAnimationEvent("OnClose", &DetailedConsentView::OnClose);
}

void DetailedConsentView::DescribeFields(Engine::FieldTableBuilder<DetailedConsentView>& t) {
    t.Field("popupAnimator", &DetailedConsentView::popupAnimator);
    t.Field("thanksForDownloadingText", &DetailedConsentView::thanksForDownloadingText);
    t.Field("consentText", &DetailedConsentView::consentText);
    t.Field("okButton", &DetailedConsentView::okButton);
}

void DetailedConsentView::Set(DataUsageConsentConfig* config) {
    config_ = config;
    if (Engine::UI::RichText* thanks = thanksForDownloadingText.Get()) {
        try {
            thanks->SetText(Engine::Format(thanks->text(), Engine::Application::ProductName()));
        } catch (const std::exception& error) {
            // A malformed thank-you text stays as it is; the prompt still works.
            Utilities::Extensions::Error(*this,
                                         "Format error in: " + thanks->text() + " (" + error.what() + ")");
        }
    }
    // listening_ keeps a repeated Set from adding the listener twice, so one click runs OnOkClick
    // once.
    if (Engine::UI::Button* button = okButton.Get(); button != nullptr && !listening_) {
        button->onClick.AddListener(this, &DetailedConsentView::OnOkClick);
        listening_ = true;
    }
}

void DetailedConsentView::OnDisable() {
    if (!listening_)
        return;
    if (Engine::UI::Button* button = okButton.Get())
        button->onClick.RemoveListener(this, &DetailedConsentView::OnOkClick);
    // Cleared so that a later Set can attach the button again.
    listening_ = false;
}

// The answer is stored before the animation starts, so it is kept even if the prompt goes away
// before the animation ends.
void DetailedConsentView::OnOkClick() {
    DataUsageConsentManager::SetUserConsent(UserResponse::Yes);
    if (Engine::Animator* animator = popupAnimator.Get())
        animator->SetBool(Close(), true);
}

void DetailedConsentView::OnClose() {
    NotifyPromptDismissed();
}

void DetailedConsentView::OnPointerClick(Engine::UI::PointerEventData& eventData) {
    Engine::UI::RichText* text = consentText.Get();
    // config_ stays null until Set has run, and both page addresses come from it.
    if (text == nullptr || config_ == nullptr)
        return;
    const std::string link = TextLinkLookup::FindIntersectingLink(*text, eventData.position);
    if (link == kPrivacyLinkId) {
        Engine::Application::OpenURL(config_->PrivacyPolicyURL());
    } else if (link == kTermsLinkId) {
        Engine::Application::OpenURL(config_->TermsAndConditionsURL());
    }
}

}  // namespace CorvaneGames::DataUsageConsent
