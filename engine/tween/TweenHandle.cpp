/*
 * Forwards each setting to the shared tween and returns the handle itself, so calls chain; with an
 * empty handle the chain runs through without effect. Copies of a handle share one tween, so a
 * setting made through one applies to the others.
 */
#include "engine/tween/TweenHandle.h"

namespace Engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (tween_) {
        tween_->SetEase(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (tween_) {
        tween_->SetLoops(loops, type);
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float delaySec) {
    if (tween_) {
        tween_->SetDelay(delaySec);
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (tween_) {
        tween_->SetUpdate(ignoreTimeScale);
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* key) {
    if (tween_) {
        tween_->SetTarget(key);
    }
    return *this;
}

// A pointer to a class derived from Object picks this overload over the const void* one, so the
// tween gets the lifetime check as well as the key.
TweenHandle& TweenHandle::SetTarget(const Object* object) {
    if (tween_) {
        tween_->SetTarget(object);
    }
    return *this;
}

TweenHandle& TweenHandle::OnStart(Tween::Callback fn) {
    if (tween_) {
        tween_->OnStart(std::move(fn));
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(Tween::Callback fn) {
    if (tween_) {
        tween_->OnUpdate(std::move(fn));
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(Tween::Callback fn) {
    if (tween_) {
        tween_->OnComplete(std::move(fn));
    }
    return *this;
}

TweenHandle& TweenHandle::OnKill(Tween::Callback fn) {
    if (tween_) {
        tween_->OnKill(std::move(fn));
    }
    return *this;
}

// Goes straight to the tween; the manager removes its entry at a later sweep.
void TweenHandle::Kill(bool complete) {
    if (tween_) {
        tween_->Kill(complete);
    }
}

}  // namespace Engine
