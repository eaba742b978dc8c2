#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace Velden::Core {

// Base of every screen view: shows and hides its content, with or without a transition, and tells its
// owner when a transition has ended. States: Closed, Opening, Open, Closing; a request that does not fit
// the state is ignored without a message and runs no callback.
//
// Derived views implement the transitions (Open(onComplete), Close(onComplete), which must call onComplete
// when they end) and ToggleImmediate. A derived class that overrides the transitions adds
// `using View::Open; using View::Close;` so the public requests stay reachable through it.
class View : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    // Ignored unless CanOpen().
    void Open();
    // Ignored unless CanClose().
    void Close();
    // Shows or hides the content at once; ignored while a transition runs. No callback, no hook.
    void ToggleView(bool state);

    // Stores the one-shot callback for the end of the next open transition (replacing an earlier one); when
    // the view is open already it also runs at once (and stays stored).
    void OnOpened(Action callback);
    // The same for the end of the next close transition; runs at once when the view is not open.
    void OnClosed(Action callback);

    bool CanOpen() const { return !isOpeningOrClosing_ && !isOpened_; }
    bool CanClose() const { return isOpened_ && !isOpeningOrClosing_; }
    bool IsActive() const { return isOpened_ || isOpeningOrClosing_; }

protected:
    View() = default;

    virtual void Open(Action onComplete) = 0;
    virtual void Close(Action onComplete) = 0;
    virtual void ToggleImmediate(bool state) = 0;
    // End-of-transition hooks: the base runs the pending callback once and forgets it.
    virtual void Opened();
    virtual void Closed();

    bool isOpeningOrClosing_ = false;
    // Still true while the close transition runs.
    bool isOpened_ = false;

private:
    void OpenedInternal();
    void ClosedInternal();
    // Forgets the pending callback before it runs, so a callback may store a new one.
    static void RunOnce(Action& pending);

    Action onOpened_;
    Action onClosed_;
};

}  // namespace Velden::Core
