#include "engine/tween/Tween.h"

#include <cmath>
#include <cstdint>

namespace Engine {

namespace {
// floor() of a play-time ratio, which is never negative: truncation gives the same whole number, without
// the library call, for every ratio an int64 holds.
double WholeLoops(double ratio) {
    constexpr double kInt64Range = 9.0e18;
    if (ratio >= 0.0 && ratio < kInt64Range) {
        return static_cast<double>(static_cast<int64_t>(ratio));
    }
    return std::floor(ratio);
}
}  // namespace

Tween::Tween(float durationSec) : durationSec_(durationSec > 0.0f ? durationSec : 0.0f) {}

void Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

void Tween::SetDelay(float delaySec) {
    if (!started_) {
        delaySec_ = delaySec > 0.0f ? delaySec : 0.0f;
    }
}

void Tween::SetTarget(const void* key) {
    targetKey_ = key;
    targetObject_.Reset();
    boundToObject_ = false;
}

void Tween::SetTarget(const Object* object) {
    targetKey_ = object;
    targetObject_ = Handle<const Object>(object);
    boundToObject_ = object != nullptr;
}

bool Tween::TargetAlive() const {
    return !boundToObject_ || targetObject_.Get() != nullptr;
}

void Tween::Kill(bool complete) {
    if (!active_) {
        return;
    }
    if (complete) {
        if (!started_) {
            Start();
            if (!active_) {
                return;
            }
        }
        Apply(FinalPosition());
        if (onUpdate_) {
            onUpdate_();
        }
        if (!active_) {
            return;
        }
        Finish(true);
        return;
    }
    Finish(false);
}

void Tween::Update(float scaledDt, float unscaledDt) {
    if (!active_) {
        return;
    }
    if (!TargetAlive()) {
        Drop();
        return;
    }
    double dt = ignoreTimeScale_ ? unscaledDt : scaledDt;
    if (dt < 0.0) {
        dt = 0.0;
    }
    if (!started_) {
        delayElapsedSec_ += dt;
        if (delayElapsedSec_ < delaySec_) {
            return;
        }
        // The part of this frame beyond the delay already counts as play time.
        dt = delayElapsedSec_ - delaySec_;
        Start();
        if (!active_) {
            return;
        }
        if (!TargetAlive()) {  // OnStart may have destroyed the target at once
            Drop();
            return;
        }
    }
    elapsedSec_ += dt;

    const double duration = durationSec_;
    const bool finite = loops_ > 0;
    if (duration <= 0.0 || (finite && elapsedSec_ >= duration * loops_)) {
        if (finite && duration > 0.0) {
            elapsedSec_ = duration * loops_;
        }
        Apply(FinalPosition());
        if (onUpdate_) {
            onUpdate_();
        }
        if (active_) {
            Finish(true);
        }
        return;
    }

    const double loopIndex = WholeLoops(elapsedSec_ / duration);
    double progress = (elapsedSec_ - loopIndex * duration) / duration;
    // Odd loops of a yoyo play backwards (the loop index is a whole number well inside int64 range).
    if (loopType_ == LoopType::Yoyo && (static_cast<int64_t>(loopIndex) & 1) != 0) {
        progress = 1.0 - progress;
    }
    Apply(EaseValue(ease_, static_cast<float>(progress)));
    if (onUpdate_) {
        onUpdate_();
    }
}

void Tween::Start() {
    started_ = true;
    Startup();
    if (onStart_) {
        onStart_();
    }
}

void Tween::Finish(bool runOnComplete) {
    // Inactive before the callbacks run, so a Kill or a query from inside them sees a finished tween.
    active_ = false;
    if (runOnComplete && onComplete_) {
        onComplete_();
    }
    if (onKill_) {
        onKill_();
    }
}

float Tween::FinalPosition() const {
    if (loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0) {
        return 0.0f;
    }
    return 1.0f;
}

void Tween::Drop() {
    active_ = false;
}

void Tween::ReleaseCallbacks() {
    // Only called outside the tween's own callbacks (they may still be running while it finishes).
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

}  // namespace Engine
