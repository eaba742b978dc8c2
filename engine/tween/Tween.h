#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace Engine {

// How a tween with several loops plays them: each loop from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

// One running animation of a value over time. Concrete tweens (ValueTween<T>) read the start value when the
// tween starts and write the eased value at every update; this base holds the timing, loops and callbacks.
//
// Rules every tween follows:
// - It starts at its first update once its delay has passed: the start value is read then, OnStart runs.
// - A zero duration ends at its first update (after the delay) on the end value.
// - Loops: 0 or 1 plays once, n plays n times, -1 never ends. Yoyo plays every odd loop backwards.
// - Finishing writes the exact final value, runs OnUpdate, OnComplete, then OnKill.
// - Kill() stops it where it is: the value stays, OnComplete is skipped, OnKill runs.
//   Kill(true) jumps to the final value and runs OnComplete, then OnKill.
// - A tween bound to an engine object whose object was destroyed is dropped without any callback (its
//   callbacks usually touch that object).
class Tween {
public:
    using Callback = std::function<void()>;

    explicit Tween(float durationSec);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease ease) { ease_ = ease; }
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    // Ignored once the tween has started.
    void SetDelay(float delaySec);
    // true: advanced by unscaled (real) time, so it runs while the time scale is 0.
    void SetUpdate(bool ignoreTimeScale) { ignoreTimeScale_ = ignoreTimeScale; }
    // Binds the tween to a query key (Kill(target), IsTweening(target)) without a lifetime check.
    void SetTarget(const void* key);
    // Binds it to an engine object: the key is the object and the tween dies with it.
    void SetTarget(const Object* object);

    void OnStart(Callback fn) { onStart_ = std::move(fn); }
    void OnUpdate(Callback fn) { onUpdate_ = std::move(fn); }
    void OnComplete(Callback fn) { onComplete_ = std::move(fn); }
    void OnKill(Callback fn) { onKill_ = std::move(fn); }

    void Kill(bool complete = false);

    // False once killed or finished (also while its OnComplete / OnKill run).
    bool IsActive() const { return active_; }
    // Started (its delay has passed) and still active.
    bool IsPlaying() const { return active_ && started_; }
    float DurationSec() const { return durationSec_; }
    float DelaySec() const { return delaySec_; }
    Ease GetEase() const { return ease_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    // Seconds played since the start (delay excluded), over all loops.
    double ElapsedSec() const { return elapsedSec_; }
    const void* Target() const { return targetKey_; }
    // False when the tween is bound to an engine object that no longer exists.
    bool TargetAlive() const;

    // Advances the tween by one frame; the tween manager calls it once per frame.
    void Update(float scaledDt, float unscaledDt);

protected:
    // Reads the start value from the tweened property.
    virtual void Startup() = 0;
    // Writes the value at eased position `position` (0 = start value, 1 = end value, may overshoot).
    virtual void Apply(float position) = 0;

private:
    void Start();
    void Finish(bool runOnComplete);
    // Position of the last loop's end: 1, or 0 for a Yoyo with an even loop count.
    float FinalPosition() const;
    void Drop();
    // The manager drops the callbacks (and what they capture) once the tween has left its list.
    void ReleaseCallbacks();
    friend class TweenManager;

    // What every update reads comes first, so that it shares the object's first cache lines.
    double elapsedSec_ = 0.0;
    double delayElapsedSec_ = 0.0;
    float durationSec_;
    float delaySec_ = 0.0f;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool active_ = true;
    bool started_ = false;
    bool ignoreTimeScale_ = false;
    bool boundToObject_ = false;

    const void* targetKey_ = nullptr;
    // Set when the target is an engine object: reads none once it is destroyed.
    Handle<const Object> targetObject_;

    Callback onUpdate_;
    Callback onStart_;
    Callback onComplete_;
    Callback onKill_;
};

}  // namespace Engine
