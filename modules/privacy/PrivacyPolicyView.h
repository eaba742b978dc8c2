#pragma once

#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "modules/privacy/MarkdownText.h"

namespace CorvaneGames::PrivacyPolicyPopup {

// The popup that shows one policy text. The close button plays the close animation (trigger "close"),
// whose end (the animation event "OnClosed") destroys the popup.
class PrivacyPolicyView : public Engine::Behaviour, public Engine::AnimationEventReceiver {
    ENGINE_COMPONENT(PrivacyPolicyView)

    static constexpr const char* kCloseParameter = "close";
    static int CloseId() { return Engine::Animator::StringToHash(kCloseParameter); }

    PrivacyPolicyView();

    Engine::Handle<Engine::UI::RichText> title;
    Engine::Handle<MarkdownText> markdownRenderer;
    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::Animator> animator;

    static void DescribeFields(Engine::FieldTableBuilder<PrivacyPolicyView>& t);

    std::string Title() const;
    void SetTitle(std::string value);
    std::string Text() const;
    void SetText(std::string markdown);

    // Removes itself from the button (later taps do nothing) and starts the close animation.
    void Close();
    void OnClosed();

protected:
    void Awake() override;

private:
    bool listening_ = false;
};

}  // namespace CorvaneGames::PrivacyPolicyPopup
