/*
 * Combines two platform flags into one session-wide pause subject. Each notification stores its
 * own flag and then evaluates both, and the outside getter is asked only there, when the subject
 * is about to return to false.
 */
#include "framework/runtime/PauseStateManager.h"

#include "framework/core/FrameworkScope.h"

namespace CorvaneGames::Pellmark {
namespace {

struct PausedState {
    Utilities::Subject<bool> paused{false};
};

}  // namespace

Utilities::Subject<bool>& PauseStateManager::Paused() { return FrameworkScope::Get<PausedState>().paused; }

void PauseStateManager::SetExternalPauseStateGetter(std::function<bool()> externalPauseStateGetter) {
    if (!externalPauseStateGetter) {
        throw ArgumentNullError("externalPauseStateGetter", "You cannot set a null external pause state getter");
    }
    externalPauseStateGetter_ = std::move(externalPauseStateGetter);
}

void PauseStateManager::Inject() {
    if (PauseStateManager* manager = Instance()) {
        // Replaces whatever getter the instance holds at this point, so a custom one has to be set
        // after this entry has run.
        manager->SetExternalPauseStateGetter([] { return false; });
    }
}

void PauseStateManager::OnApplicationFocus(bool hasFocus) {
    lostFocus_ = !hasFocus;
    Evaluate();
}

void PauseStateManager::OnApplicationPause(bool isPaused) {
    paused_ = isPaused;
    Evaluate();
}

void PauseStateManager::Evaluate() {
    Utilities::Subject<bool>& state = Paused();
    // Losing focus and then being paused writes true once, since the second evaluation finds the
    // subject already true. If focus returns while paused_ is still set, neither branch applies
    // and the subject stays true until the pause ends.
    if (!state.Value() && (paused_ || lostFocus_)) {
        state = true;
    } else if (state.Value() && !paused_ && !lostFocus_) {
        // Without a getter (the load-time entry installs one) nothing outside holds the application.
        bool heldOutside = externalPauseStateGetter_ ? externalPauseStateGetter_() : false;
        if (!heldOutside) state = false;
    }
}

}  // namespace CorvaneGames::Pellmark
