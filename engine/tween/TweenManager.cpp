/*
 * Advances tweens on each Update, kills them by target and drops the finished ones. New tweens
 * wait in pending_ until the next Update moves them to tweens_, so the list being walked does not
 * grow; queries and kills look at both lists. Callbacks may call back into the manager: updating_
 * turns away a nested Update, and depth_ holds Sweep off until the outermost call ends, so no
 * entry is erased under a running loop.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// A throwing callback must not take the other tweens (or the frame) down: log it and end that tween.
template <class Fn>
void Guarded(Tween& tween, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Tween callback threw: ") + e.what());
        // If the throw came from OnComplete or OnKill, the tween is already inactive and this call
        // does nothing.
        tween.Kill();
    } catch (...) {
        Log::Exception("Tween callback threw an unknown exception");
        tween.Kill();
    }
}

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::TweenManager(Runtime& runtime) : runtime_(&runtime) {
    hookToken_ = runtime.Loop().AddHook(FramePhase::Tweens,
                                        [this] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
    if (runtime_ != nullptr) {
        // The hook captured this, so it must be gone before the manager is.
        runtime_->Loop().RemoveHook(hookToken_);
    }
    // Tweens left at shutdown end silently: their callbacks may refer to objects already gone.
    for (auto& tween : tweens_) {
        // Handles may share the tween beyond this point; after Drop they read inactive.
        tween->Drop();
        tween->ReleaseCallbacks();
    }
    for (auto& tween : pending_) {
        tween->Drop();
        tween->ReleaseCallbacks();
    }
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) {
        return {};
    }
    // A tween added during an Update takes its first step in the next one.
    pending_.push_back(tween);
    return TweenHandle(std::move(tween));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (updating_) {
        return;
    }
    updating_ = true;
    ++depth_;
    if (!pending_.empty()) {
        tweens_.insert(tweens_.end(), std::make_move_iterator(pending_.begin()),
                       std::make_move_iterator(pending_.end()));
        pending_.clear();
    }
    // Index loop over the count at entry: callbacks may add tweens (to pending_) but never touch tweens_.
    const size_t count = tweens_.size();
    bool anyInactive = false;
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (tween->IsActive()) {
            Guarded(*tween, [&] { tween->Update(scaledDt, unscaledDt); });
        }
        anyInactive = anyInactive || !tween->IsActive();
    }
    --depth_;
    updating_ = false;
    // Nothing to sweep when every tween is still running and none was added meanwhile.
    if (anyInactive || !pending_.empty()) {
        Sweep();
    }
}

// Copies the shared pointers, so the tweens stay alive and the caller's loop stays valid whatever
// a callback does to the lists.
std::vector<std::shared_ptr<Tween>> TweenManager::CollectActive(const void* target, bool anyTarget) const {
    std::vector<std::shared_ptr<Tween>> result;
    for (const auto* list : {&tweens_, &pending_}) {
        for (const auto& tween : *list) {
            if (tween->IsActive() && (anyTarget || tween->Target() == target)) {
                result.push_back(tween);
            }
        }
    }
    return result;
}

int TweenManager::Kill(const void* target, bool complete) {
    // Tweens without a target carry a null key, so a null argument would otherwise match every one
    // of them.
    return target == nullptr ? 0 : KillMatching(target, false, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching(nullptr, true, complete);
}

int TweenManager::KillMatching(const void* target, bool anyTarget, bool complete) {
    int killed = 0;
    ++depth_;
    for (auto& tween : CollectActive(target, anyTarget)) {
        // An earlier kill's callback may have ended this one already, and then it is not counted:
        // if A's OnKill kills B, this call counts 1.
        if (tween->IsActive()) {
            Guarded(*tween, [&] { tween->Kill(complete); });
            ++killed;
        }
    }
    --depth_;
    Sweep();
    return killed;
}

bool TweenManager::IsTweening(const void* target) const {
    if (target == nullptr) {
        return false;
    }
    for (const auto* list : {&tweens_, &pending_}) {
        for (const auto& tween : *list) {
            // A tween whose bound object was destroyed stays active until its next update drops
            // it, so it is left out here.
            if (tween->IsActive() && tween->Target() == target && tween->TargetAlive()) {
                return true;
            }
        }
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&tweens_, &pending_}) {
        for (const auto& tween : *list) {
            if (tween->IsActive() && tween->TargetAlive()) {
                ++count;
            }
        }
    }
    return count;
}

void TweenManager::Sweep() {
    // Only at the outermost call: a tween whose callbacks are still on the stack keeps them.
    if (depth_ > 0) {
        return;
    }
    for (auto* list : {&tweens_, &pending_}) {
        auto end = std::remove_if(list->begin(), list->end(), [](const std::shared_ptr<Tween>& tween) {
            if (tween->IsActive()) {
                return false;
            }
            // A handle may keep the tween alive, so its callbacks are emptied here to free what
            // they captured.
            tween->ReleaseCallbacks();
            return true;
        });
        list->erase(end, list->end());
    }
}

}  // namespace Engine
