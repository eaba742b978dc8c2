#pragma once

#include "engine/assets/EnumTraits.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace Engine {

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear = 0,
    StopEmitting = 1,
};

template <>
struct EnumTraits<ParticleSystemStopBehavior> {
    static constexpr EnumEntry<ParticleSystemStopBehavior> kEntries[] = {
        {ParticleSystemStopBehavior::StopEmittingAndClear, "StopEmittingAndClear"},
        {ParticleSystemStopBehavior::StopEmitting, "StopEmitting"},
    };
};

// A particle effect as recorded state: nothing is drawn, but its timeline runs on scaled frame time (in
// Update) as the effect would play. Playing, it emits from time 0 for `duration` seconds (for ever with
// `loop`); each particle lives `startLifetime` seconds. It stays playing until the emission has ended and the
// last particle died; Stop ends the emission at once (the particles left die out, or go with
// StopEmittingAndClear). With `playOnAwake` it plays whenever its object becomes active; deactivation stops
// and clears it. The with-children forms act on every particle system at or below the object (active ones).
class ParticleSystem final : public Behaviour {
    ENGINE_COMPONENT(ParticleSystem)

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;

    static void DescribeFields(FieldTableBuilder<ParticleSystem>& t);

    // Starts from time 0 (a paused system goes on where it was); nothing while it plays already.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the particles alive now; an emitting system makes new ones as it goes on.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return emitting_; }
    // Neither playing nor paused, and no particle left.
    bool isStopped() const { return !playing_ && !paused_ && !HasParticles(); }
    // Emitting or with particles left (here or, withChildren, below).
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the emission cycle (wrapped by `duration` for a looping system).
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void PauseSelf();
    void ClearSelf();
    bool HasParticles() const;
    bool AliveSelf() const { return emitting_ || HasParticles(); }

    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    double elapsedSec_ = 0.0;       // since the last Play from a stopped state
    double lastEmissionSec_ = 0.0;  // when the youngest particle was made
    bool anyParticles_ = false;     // something was made since the last clear
};

}  // namespace Engine
