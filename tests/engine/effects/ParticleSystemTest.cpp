/*
 * Plays particle systems on a runtime stepped in quarter seconds and checks their play, emit,
 * pause and stop states against the time passed. Left to itself, a system that doesn't loop plays
 * until its duration is over and its last particle has died, so the expected times add duration
 * and lifetime. Quarter seconds are exact in binary floating point, which lets tests compare
 * time() for equality.
 */
#include "engine/effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Frames of 0.25 s on the virtual clock.
class ParticleSystemTest : public ::testing::Test {
protected:
    // Builds the system on an inactive object and activates it last, so that all settings are in
    // place when playOnAwake takes effect.
    ParticleSystem* MakeSystem(float durationSec, float lifetimeSec, bool loop, bool playOnAwake = false) {
        GameObject* object = GameObject::Create("Effect", nullptr, false);
        ParticleSystem* system = object->AddComponent<ParticleSystem>();
        system->duration = durationSec;
        system->startLifetime = lifetimeSec;
        system->loop = loop;
        system->playOnAwake = playOnAwake;
        object->SetActive(true);
        return system;
    }
    void StepSeconds(double sec) {
        // The small margin keeps rounding from adding a frame. A time that is no multiple of 0.25
        // is rounded up: 0.6 runs three frames.
        for (double done = 0.0; done < sec - 1e-9; done += 0.25) {
            runtime.Step(0.25);
        }
    }

    Runtime runtime;
};

struct LifetimeCase {
    std::string name;
    bool loop;
    double secondsPlayed;
    bool playing;
    bool emitting;
};

// Emission ends at 2 s and the last particles at 2 + 1 = 3 s. So at 2.5 s the system still plays
// without emitting, and at 3.0 s it has stopped.
TEST_F(ParticleSystemTest, PlaysForItsDurationAndUntilTheLastParticleDies) {
    // Duration 2 s, particles live 1 s.
    const std::vector<LifetimeCase> cases = {
        {"emitting", false, 1.75, true, true},
        {"emission over, particles left", false, 2.5, true, false},
        {"last particle gone", false, 3.0, false, false},
        {"looping goes on", true, 30.0, true, true},
    };
    for (const LifetimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* system = MakeSystem(2.0f, 1.0f, c.loop);
        EXPECT_FALSE(system->isPlaying());
        system->Play();
        EXPECT_TRUE(system->isPlaying());
        StepSeconds(c.secondsPlayed);
        EXPECT_EQ(system->isPlaying(), c.playing);
        EXPECT_EQ(system->isEmitting(), c.emitting);
        EXPECT_EQ(system->isStopped(), !c.playing);
        // Destroyed at once so that later cases don't step this system too; the looping one would
        // never end by itself.
        DestroyImmediate(&system->gameObject());
    }
}

TEST_F(ParticleSystemTest, StopEndsTheEmissionAndTheParticlesDieOut) {
    ParticleSystem* system = MakeSystem(5.0f, 1.0f, true);
    system->Play();
    StepSeconds(1.0);
    system->Stop();
    // Unlike emission that runs out, Stop ends isPlaying at once, even with particles left;
    // IsAlive is what still reports them.
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive());
    // Particles live 1 s, so the youngest are still there 0.75 s after Stop and gone after 1 s.
    StepSeconds(0.75);
    EXPECT_TRUE(system->IsAlive());
    StepSeconds(0.25);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->isStopped());

    system->Play();  // from the start again
    EXPECT_EQ(system->time(), 0.0f);
    StepSeconds(0.5);
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, ClearRemovesTheParticlesButAnEmittingSystemMakesMore) {
    ParticleSystem* system = MakeSystem(2.0f, 1.0f, false);
    system->Play();
    StepSeconds(2.0);  // emission over
    ASSERT_TRUE(system->IsAlive());
    system->Clear();
    EXPECT_FALSE(system->IsAlive());
    // Emission is over and no particles remain, so one more frame must end the playing state,
    // sooner than the usual 3 s.
    StepSeconds(0.25);
    EXPECT_FALSE(system->isPlaying());

    ParticleSystem* looping = MakeSystem(2.0f, 1.0f, true);
    looping->Play();
    StepSeconds(0.5);
    looping->Clear();
    StepSeconds(0.25);
    EXPECT_TRUE(looping->IsAlive());
    EXPECT_TRUE(looping->isPlaying());
}

TEST_F(ParticleSystemTest, PauseHoldsTheTimelineAndPlayGoesOn) {
    // With lifetime 0 there are no particles to wait for, so playing ends exactly with the 2 s
    // duration.
    ParticleSystem* system = MakeSystem(2.0f, 0.0f, false);
    system->Play();
    StepSeconds(1.0);
    system->Pause();
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(system->isPlaying());
    // Paused frames don't count: the timeline stays at 1 s, so 0.75 s more still plays and the
    // last 0.25 s reaches 2.
    StepSeconds(5.0);
    EXPECT_EQ(system->time(), 1.0f);
    system->Play();
    StepSeconds(0.75);
    EXPECT_TRUE(system->isPlaying());
    StepSeconds(0.25);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysOnEveryActivationAndDeactivationClears) {
    ParticleSystem* system = MakeSystem(1.0f, 1.0f, false, true);
    EXPECT_TRUE(system->isPlaying());
    StepSeconds(0.5);
    // Takes effect at once, with no frame stepped before the checks.
    system->gameObject().SetActive(false);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->IsAlive());
    system->gameObject().SetActive(true);  // a pooled effect shown again plays from the start
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->time(), 0.0f);
}

TEST_F(ParticleSystemTest, WithChildrenReachesTheSystemsBelow) {
    ParticleSystem* root = MakeSystem(1.0f, 1.0f, true);
    GameObject* child = GameObject::Create("Sparks", &root->transform());
    ParticleSystem* sparks = child->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    // The child was already active when the component was added, so clearing playOnAwake may come
    // too late; Stop makes sure it starts out stopped.
    sparks->Stop();
    root->Play();
    EXPECT_TRUE(sparks->isPlaying());
    // With false the call stays on the root, so the child plays on and keeps IsAlive(true) true.
    root->Stop(false);
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_TRUE(root->IsAlive(true));
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_FALSE(root->IsAlive(true));
}

TEST_F(ParticleSystemTest, RunsOnScaledTime) {
    ParticleSystem* system = MakeSystem(1.0f, 0.0f, false);
    system->Play();
    Time::SetTimeScale(0.5f);
    // At half speed, 1.75 s of frames move the system 0.875 s, short of its 1 s duration; the next
    // 0.25 s brings it to exactly 1.
    StepSeconds(1.75);
    EXPECT_TRUE(system->isPlaying());
    StepSeconds(0.25);
    EXPECT_FALSE(system->isPlaying());
}

}  // namespace
}  // namespace Engine
