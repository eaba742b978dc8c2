/*
 * Runs the open and close state machine that derived views plug their transitions into. A request
 * passes its guard, marks the view busy and starts the derived transition, whose completion comes
 * back through OpenedInternal or ClosedInternal to settle the state and run the pending callback.
 */
#include "game/screens/framework/core/View.h"

#include <utility>

#include "engine/core/Handle.h"

namespace Velden::Core {

void View::Open() {
    if (!CanOpen()) {
        return;
    }
    // Must precede the transition: one that completes inside the call clears this flag, and
    // setting it afterwards would leave the view busy for good.
    isOpeningOrClosing_ = true;
    // The transition may end after this view is gone (its tween outlives it): then nothing is left to finish.
    Open([self = Engine::Handle<View>(this)] {
        if (View* view = self.Get()) {
            view->OpenedInternal();
        }
    });
}

void View::Close() {
    if (!CanClose()) {
        return;
    }
    isOpeningOrClosing_ = true;
    Close([self = Engine::Handle<View>(this)] {
        if (View* view = self.Get()) {
            view->ClosedInternal();
        }
    });
}

void View::ToggleView(bool state) {
    if (isOpeningOrClosing_) {
        return;
    }
    ToggleImmediate(state);
    isOpened_ = state;
}

void View::OnOpened(Action callback) {
    onOpened_ = std::move(callback);
    if (onOpened_ && isOpened_) {
        // Runs a copy, because the callback may call OnOpened and replace the stored function
        // while it is executing.
        Action now = onOpened_;
        now();
    }
}

void View::OnClosed(Action callback) {
    onClosed_ = std::move(callback);
    if (onClosed_ && !isOpened_) {
        Action now = onClosed_;
        now();
    }
}

void View::Opened() {
    RunOnce(onOpened_);
}

void View::Closed() {
    RunOnce(onClosed_);
}

void View::OpenedInternal() {
    // The state is settled before the hook, so a callback may already request Close().
    isOpeningOrClosing_ = false;
    isOpened_ = true;
    Opened();
}

void View::ClosedInternal() {
    isOpeningOrClosing_ = false;
    isOpened_ = false;
    Closed();
}

void View::RunOnce(Action& pending) {
    Action callback = std::exchange(pending, nullptr);
    if (callback) {
        callback();
    }
}

}  // namespace Velden::Core
