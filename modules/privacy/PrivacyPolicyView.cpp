/*
 * Fills the popup's title and body and closes it in two steps. Awake subscribes to the close
 * button; Close unsubscribes and fires the animator trigger; the animation event then reaches
 * OnClosed, which destroys the whole game object. Handles are resolved at each use, so an unset
 * one makes a getter return empty text and a setter do nothing.
 */
#include "modules/privacy/PrivacyPolicyView.h"

#include "engine/core/GameObject.h"

namespace CorvaneGames::PrivacyPolicyPopup {

PrivacyPolicyView::PrivacyPolicyView() {
    RegisterAnimationEvent("OnClosed", &PrivacyPolicyView::OnClosed);
}

void PrivacyPolicyView::DescribeFields(Engine::FieldTableBuilder<PrivacyPolicyView>& t) {
    t.Field("title", &PrivacyPolicyView::title);
    t.Field("markdownRenderer", &PrivacyPolicyView::markdownRenderer);
    t.Field("closeButton", &PrivacyPolicyView::closeButton);
    t.Field("animator", &PrivacyPolicyView::animator);
}

void PrivacyPolicyView::Awake() {
    if (Engine::UI::Button* button = closeButton.Get()) {
        button->onClick.AddListener(this, &PrivacyPolicyView::Close);
        // Set only when a button was found, so without one Close returns at its first test.
        listening_ = true;
    }
}

std::string PrivacyPolicyView::Title() const {
    Engine::UI::RichText* label = title.Get();
    return label != nullptr ? label->text() : std::string();
}

void PrivacyPolicyView::SetTitle(std::string value) {
    if (Engine::UI::RichText* label = title.Get())
        label->SetText(std::move(value));
}

std::string PrivacyPolicyView::Text() const {
    MarkdownText* renderer = markdownRenderer.Get();
    return renderer != nullptr ? renderer->Source() : std::string();
}

void PrivacyPolicyView::SetText(std::string markdown) {
    if (MarkdownText* renderer = markdownRenderer.Get())
        renderer->SetSource(std::move(markdown));
}

void PrivacyPolicyView::Close() {
    if (!listening_)
        return;
    if (Engine::UI::Button* button = closeButton.Get())
        button->onClick.RemoveListener(this, &PrivacyPolicyView::Close);
    // Cleared before the trigger fires, so a second Close neither unsubscribes nor triggers again.
    listening_ = false;
    if (Engine::Animator* a = animator.Get())
        a->SetTrigger(CloseId());
}

void PrivacyPolicyView::OnClosed() {
    Engine::Destroy(&gameObject());
}

}  // namespace CorvaneGames::PrivacyPolicyPopup
