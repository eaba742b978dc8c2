/*
 * Runs a particle effect's timeline from a few flags and two timestamps instead of tracking single
 * particles. The public calls apply the matching Self step to this system alone or to each system
 * the child search returns, Update advances elapsedSec_, and HasParticles derives what is left
 * from the time of the latest emission.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<ParticleSystem>(), true);
}  // namespace

void ParticleSystem::DescribeFields(FieldTableBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration);
    t.Field("loop", &ParticleSystem::loop);
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->PlaySelf();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    if (!withChildren) {
        StopSelf(behavior);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->StopSelf(behavior);
    }
}

void ParticleSystem::Pause(bool withChildren) {
    if (!withChildren) {
        PauseSelf();
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->PauseSelf();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        ClearSelf();
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->ClearSelf();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) {
        return AliveSelf();
    }
    const std::vector<ParticleSystem*> systems = GetComponentsInChildren<ParticleSystem>();
    // Checks its own state before the search results, so it counts even if the search does not
    // return it.
    return AliveSelf() || std::any_of(systems.begin(), systems.end(),
                                      [](const ParticleSystem* system) { return system->AliveSelf(); });
}

float ParticleSystem::time() const {
    // With duration 5 and 12 seconds elapsed, a looping system gives 2 and a single run gives 5; a
    // zero or negative duration gives 0 and never reaches fmod.
    if (loop && duration > 0.0f) {
        return static_cast<float>(std::fmod(elapsedSec_, static_cast<double>(duration)));
    }
    return static_cast<float>(std::min(elapsedSec_, static_cast<double>(std::max(0.0f, duration))));
}

void ParticleSystem::PlaySelf() {
    // Resuming leaves the clock and emitting_ untouched, so a system paused after its emission
    // ended does not emit again.
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (playing_) {
        return;
    }
    playing_ = true;
    emitting_ = true;
    elapsedSec_ = 0.0;
    lastEmissionSec_ = 0.0;
    anyParticles_ = true;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    // An emission that already ended keeps its earlier timestamp; overwriting it would lengthen
    // the life of the remaining particles.
    if (emitting_) {
        lastEmissionSec_ = elapsedSec_;
    }
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        ClearSelf();
    }
}

void ParticleSystem::PauseSelf() {
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void ParticleSystem::ClearSelf() {
    anyParticles_ = false;
}

bool ParticleSystem::HasParticles() const {
    return anyParticles_ &&
           elapsedSec_ < lastEmissionSec_ + static_cast<double>(std::max(0.0f, startLifetime));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        PlaySelf();
    }
}

void ParticleSystem::OnDisable() {
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    // A stopped system still advances while particles remain, otherwise they would never age out.
    if (paused_ || (!playing_ && !HasParticles())) {
        return;
    }
    elapsedSec_ += Time::DeltaTime();
    if (emitting_) {
        const double end = static_cast<double>(std::max(0.0f, duration));
        if (!loop && elapsedSec_ >= end) {
            emitting_ = false;
            // Uses the exact end, not the overshooting frame time: with duration 5 and lifetime 5,
            // a frame landing at 5.02 still leaves the last particle dying at 10.
            lastEmissionSec_ = end;
        } else {
            lastEmissionSec_ = elapsedSec_;
            anyParticles_ = true;
        }
    }
    if (playing_ && !emitting_ && !HasParticles()) {
        playing_ = false;
    }
}

}  // namespace Engine
