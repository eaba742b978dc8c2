/*
 * Implements the view transitions by playing an animation on the content root while switching two
 * optional blockers around it. Open and Close raise the screen blocker, hand Play a completion
 * that lowers it again, and pass on the base class's onComplete last. ToggleImmediate reaches the
 * same end states without Play.
 */
#include "game/screens/framework/views/AnimatedView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Velden::Views {
namespace {

void SetActiveIfSet(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void AnimatedView::DescribeFields(Engine::FieldTableBuilder<AnimatedView>& t) {
    t.Field("backgroundBlocker", &AnimatedView::backgroundBlocker_);
    t.Field("screenBlocker", &AnimatedView::screenBlocker_);
    t.Field("contentRoot", &AnimatedView::contentRoot_);
    t.Field("openAnimation", &AnimatedView::openAnimation_);
    t.Field("closeAnimation", &AnimatedView::closeAnimation_);
}

void AnimatedView::SetBackgroundBlocker(Engine::GameObject* blocker) {
    backgroundBlocker_ = Engine::Handle<Engine::GameObject>(blocker);
}

void AnimatedView::SetScreenBlocker(Engine::GameObject* blocker) {
    screenBlocker_ = Engine::Handle<Engine::GameObject>(blocker);
}

void AnimatedView::SetContentRoot(Engine::GameObject* contentRoot) {
    contentRoot_ = Engine::Handle<Engine::GameObject>(contentRoot);
}

void AnimatedView::ToggleScreenBlocker(bool state) {
    // A transition's completion hides the blocker too, so a request made before or during a
    // transition lasts no longer than that transition.
    SetActiveIfSet(screenBlocker_.Get(), state);
}

void AnimatedView::Open(Action onComplete) {
    SetActiveIfSet(backgroundBlocker_.Get(), true);
    // Raised before Play, since Play may complete before it returns; raising it afterwards would
    // leave input blocked on an open view.
    SetActiveIfSet(screenBlocker_.Get(), true);
    Play(openAnimation_.get(), true,
         [self = Engine::Handle<AnimatedView>(this), onComplete = std::move(onComplete)] {
             if (AnimatedView* view = self.Get()) {
                 SetActiveIfSet(view->screenBlocker_.Get(), false);
             }
             // Runs even when the view is gone; the callback that View passes in makes its own
             // check.
             if (onComplete) {
                 onComplete();
             }
         });
}

void AnimatedView::Close(Action onComplete) {
    // The background blocker is left alone here and goes off in the completion, so the dimming
    // stays while the content animates out.
    SetActiveIfSet(screenBlocker_.Get(), true);
    Play(closeAnimation_.get(), false,
         [self = Engine::Handle<AnimatedView>(this), onComplete = std::move(onComplete)] {
             if (AnimatedView* view = self.Get()) {
                 SetActiveIfSet(view->backgroundBlocker_.Get(), false);
                 SetActiveIfSet(view->screenBlocker_.Get(), false);
             }
             if (onComplete) {
                 onComplete();
             }
         });
}

void AnimatedView::ToggleImmediate(bool state) {
    SetActiveIfSet(contentRoot_.Get(), state);
    SetActiveIfSet(backgroundBlocker_.Get(), state);
    // Off for both states: no transition is running that would lower it later.
    SetActiveIfSet(screenBlocker_.Get(), false);
}

void AnimatedView::Play(Animations::IAnimation* animation, bool opening, Action onComplete) {
    Engine::GameObject* content = contentRoot_.Get();
    if (content != nullptr && animation != nullptr) {
        // The animation now owns the completion; returning here keeps the fallback below from
        // running as well.
        animation->Play(content->transform(), std::move(onComplete));
        return;
    }
    // The content root is checked first, so when both are missing the log names contentRoot. With
    // content present, opening false and no close animation, it names closeAnimation and the
    // content is deactivated at once.
    const char* missing = content == nullptr ? "contentRoot" : (opening ? "openAnimation" : "closeAnimation");
    Engine::Log::Error("AnimatedView '" + gameObject().Name() + "' has no " + missing + "; it " +
                       (opening ? "opens" : "closes") + " without animation");
    SetActiveIfSet(content, opening);
    if (onComplete) {
        onComplete();
    }
}

}  // namespace Velden::Views
