#pragma once

#include <memory>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Handle.h"
#include "game/screens/framework/animations/AnimationFieldCodec.h"
#include "game/screens/framework/animations/IAnimation.h"
#include "game/screens/framework/core/View.h"

namespace Engine {
class GameObject;
}

namespace Velden::Views {

// A popup view: its content plays the open animation in and the close animation out. Optional blockers:
// the background blocker (dimming behind the popup) shows while the popup is open or opening; the screen
// blocker (full-screen input catcher) shows only while a transition runs, or while a screen asks for it.
//
// contentRoot and both animations are required; a view missing one logs an error and shows or hides its
// content at once instead, so it never gets stuck half way.
class AnimatedView : public Core::View {
public:
    using View::Close;
    using View::Open;

    // Fields as the editor sets them: "backgroundBlocker", "screenBlocker", "contentRoot" (objects),
    // "openAnimation", "closeAnimation".
    static void DescribeFields(Engine::FieldTableBuilder<AnimatedView>& t);

    Engine::GameObject* BackgroundBlocker() const { return backgroundBlocker_.Get(); }
    Engine::GameObject* ScreenBlocker() const { return screenBlocker_.Get(); }
    Engine::GameObject* ContentRoot() const { return contentRoot_.Get(); }
    Animations::IAnimation* OpenAnimation() const { return openAnimation_.get(); }
    Animations::IAnimation* CloseAnimation() const { return closeAnimation_.get(); }

    // What the editor sets (views built in code).
    void SetBackgroundBlocker(Engine::GameObject* blocker);
    void SetScreenBlocker(Engine::GameObject* blocker);
    void SetContentRoot(Engine::GameObject* contentRoot);
    void SetOpenAnimation(std::shared_ptr<Animations::IAnimation> animation) {
        openAnimation_ = std::move(animation);
    }
    void SetCloseAnimation(std::shared_ptr<Animations::IAnimation> animation) {
        closeAnimation_ = std::move(animation);
    }

    // Shows or hides the screen blocker (screens block input while they wait for something outside the view).
    void ToggleScreenBlocker(bool state);

protected:
    void Open(Action onComplete) override;
    void Close(Action onComplete) override;
    void ToggleImmediate(bool state) override;

private:
    // Plays `animation` on the content, or, when the view lacks what it needs, sets the content's active
    // state at once; then `onComplete`.
    void Play(Animations::IAnimation* animation, bool opening, Action onComplete);

    Engine::Handle<Engine::GameObject> backgroundBlocker_;
    Engine::Handle<Engine::GameObject> screenBlocker_;
    Engine::Handle<Engine::GameObject> contentRoot_;
    std::shared_ptr<Animations::IAnimation> openAnimation_;
    std::shared_ptr<Animations::IAnimation> closeAnimation_;
};

}  // namespace Velden::Views
