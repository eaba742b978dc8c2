#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenHandle.h"

namespace Engine {

class Runtime;

// Owns the running tweens and advances them once a frame. As a runtime service it updates in the frame's
// Tweens phase with the frame's scaled and unscaled delta times; a plain instance is driven by Update().
//
// Tweens added while the manager updates (from a callback) join at the next update, like objects created
// during a frame phase. Kill and KillAll may be called from anywhere, callbacks included.
class TweenManager {
public:
    TweenManager();
    explicit TweenManager(Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenHandle Add(std::shared_ptr<Tween> tween);

    void Update(float scaledDt, float unscaledDt);

    // Kills every active tween bound to `target`; returns how many.
    int Kill(const void* target, bool complete = false);
    // Engine objects are keyed by their Object part (what SetTarget(const Object*) stores).
    int Kill(const Object* target, bool complete = false) {
        return Kill(static_cast<const void*>(target), complete);
    }
    int KillAll(bool complete = false);
    // True while some active tween (delayed ones included) is bound to `target`.
    bool IsTweening(const void* target) const;
    bool IsTweening(const Object* target) const { return IsTweening(static_cast<const void*>(target)); }
    // Active tweens, delayed ones included.
    int ActiveCount() const;

private:
    std::vector<std::shared_ptr<Tween>> CollectActive(const void* target, bool anyTarget) const;
    void Sweep();
    // Kills the active tweens of `target` (every target with anyTarget); returns how many.
    int KillMatching(const void* target, bool anyTarget, bool complete);

    Runtime* runtime_ = nullptr;
    int hookToken_ = 0;
    bool updating_ = false;
    int depth_ = 0;  // nesting of Update / Kill / KillAll calls
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> pending_;
};

}  // namespace Engine
