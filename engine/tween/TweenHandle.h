#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace Engine {

// A caller's reference to a running tween: chains its settings and later kills or queries it. It shares the
// tween, so it never dangles; an empty handle ignores every call and reads inactive.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetDelay(float delaySec);
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    TweenHandle& SetTarget(const void* key);
    TweenHandle& SetTarget(const Object* object);
    TweenHandle& OnStart(Tween::Callback fn);
    TweenHandle& OnUpdate(Tween::Callback fn);
    TweenHandle& OnComplete(Tween::Callback fn);
    TweenHandle& OnKill(Tween::Callback fn);

    void Kill(bool complete = false);
    bool IsActive() const { return tween_ && tween_->IsActive(); }
    bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }

    Tween* Get() const { return tween_.get(); }
    Tween* operator->() const { return tween_.get(); }
    // True while the handle refers to a tween (active or not).
    explicit operator bool() const { return tween_ != nullptr; }
    bool operator==(const TweenHandle& other) const { return tween_ == other.tween_; }
    void Reset() { tween_.reset(); }

private:
    std::shared_ptr<Tween> tween_;
};

}  // namespace Engine
