/*
 * Drives an AudioSource through a Runtime in frames of 0.1 s and checks its state against the log
 * of plays kept by the AudioSystem service. Most tests use the fixture's one-second clip, so the
 * seconds run translate directly into a position in the clip. Plays are recorded when they start,
 * with the volume and mute state of that moment, and stay recorded after they end. The static
 * AudioListener acts on top of the source's own settings.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace {

using Engine::AudioClip;
using Engine::AudioListener;
using Engine::AudioSource;
using Engine::AudioSystem;

class AudioSourceTest : public ::testing::Test {
protected:
    // The clip is assigned after the component is added, so the source comes up with nothing to
    // play. Tests that count Plays() rely on starting from an empty record.
    void SetUp() override {
        object_ = Engine::GameObject::Create("Speaker");
        source_ = object_->AddComponent<AudioSource>();
        source_->clip = clip_;
    }
    AudioSystem& Audio() { return runtime_.GetService<AudioSystem>(); }
    // Advances real time in frames of 0.1 s.
    void Run(double sec) {
        // The small slack absorbs rounding: ten additions of 0.1 give 0.9999999999999999, and
        // without it Run(1.0) would step an eleventh frame.
        for (double done = 0.0; done < sec - 1e-9; done += 0.1) {
            runtime_.Step(0.1);
        }
    }

    Engine::Runtime runtime_;
    std::shared_ptr<AudioClip> clip_ = AudioClip::Create("Shot", 1.0f);
    Engine::GameObject* object_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthAndIsRecorded) {
    source_->volume = 0.5f;
    source_->Play();
    EXPECT_TRUE(source_->isPlaying());
    Run(0.5);
    EXPECT_NEAR(source_->time(), 0.5f, 1e-5f);
    EXPECT_TRUE(source_->isPlaying());
    // 0.5 + 0.6 = 1.1 s is past the end of the 1 s clip. A finished play returns to position 0
    // instead of resting at the end.
    Run(0.6);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);
    ASSERT_EQ(Audio().Plays().size(), 1u);
    const Engine::AudioPlayRecord& play = Audio().Plays()[0];
    EXPECT_EQ(play.source, "Speaker");
    EXPECT_EQ(play.clip, "Shot");
    EXPECT_FALSE(play.oneShot);
    EXPECT_EQ(play.volume, 0.5f);
    EXPECT_TRUE(play.audible);
    EXPECT_EQ(Audio().CountPlays("Shot"), 1u);
}

TEST_F(AudioSourceTest, RunsInRealTimeWhateverTheTimeScale) {
    // A scale of zero stops game time. The clip still plays at 0.9 s and has ended at 1.1 s, so it
    // follows the unscaled step.
    Engine::Time::SetTimeScale(0.0f);
    source_->Play();
    Run(0.9);
    EXPECT_TRUE(source_->isPlaying());
    Run(0.2);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause) {
    source_->Play();
    Run(0.4);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(source_->isPaused());
    // These five seconds must not count. After resuming, 0.4 + 0.5 = 0.9 s is still inside the
    // clip, and another 0.2 s takes it past the end.
    Run(5.0);
    EXPECT_NEAR(source_->time(), 0.4f, 1e-5f);
    source_->UnPause();
    EXPECT_TRUE(source_->isPlaying());
    Run(0.5);
    EXPECT_TRUE(source_->isPlaying());
    Run(0.2);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(Audio().Plays().size(), 1u);  // resuming is not a new play
}

TEST_F(AudioSourceTest, LoopWrapsAndPitchScalesTheSpeed) {
    source_->loop = true;
    source_->Play();
    // 2.5 s on a 1 s clip wraps twice and leaves 0.5.
    Run(2.5);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.5f, 1e-4f);
    source_->Stop();
    source_->loop = false;
    // At double pitch 0.4 s of real time covers 0.8 s of the clip, and 0.6 s would cover 1.2 s,
    // which ends it.
    source_->pitch = 2.0f;
    source_->Play();
    Run(0.4);
    EXPECT_NEAR(source_->time(), 0.8f, 1e-4f);
    Run(0.2);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndSetTimeIsHeldInsideTheClip) {
    source_->Play();
    Run(0.6);
    source_->Play();
    EXPECT_EQ(source_->time(), 0.0f);
    // Positions beyond the clip are held at its length, here 1. Neither SetTime call adds a
    // record; the two counted below come from the two Play calls.
    source_->SetTime(5.0f);
    EXPECT_EQ(source_->time(), 1.0f);
    source_->SetTime(0.25f);
    EXPECT_EQ(source_->time(), 0.25f);
    EXPECT_EQ(Audio().CountPlays("Shot"), 2u);
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopAndStopEndsThem) {
    const auto click = AudioClip::Create("Click", 0.3f);
    source_->volume = 0.8f;
    source_->PlayOneShot(click, 0.5f);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->oneShotCount(), 1);
    // isPlaying() includes one-shots, but time() describes the main clip, which has not started.
    EXPECT_EQ(source_->time(), 0.0f);
    Run(0.4);
    EXPECT_FALSE(source_->isPlaying());
    // The same clip may overlap itself; a second one-shot does not replace the first.
    source_->PlayOneShot(click);
    source_->PlayOneShot(click);
    EXPECT_EQ(source_->oneShotCount(), 2);
    source_->Stop();
    EXPECT_EQ(source_->oneShotCount(), 0);
    // Stop ends the two running one-shots but leaves their records, so the count is 1 + 2 = 3.
    ASSERT_EQ(Audio().CountPlays("Click"), 3u);
    EXPECT_TRUE(Audio().Plays()[0].oneShot);
    // The recorded volume is the source's volume times the scale passed in: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(Audio().Plays()[0].volume, 0.4f);
    EXPECT_EQ(Audio().CountPlays("Shot"), 0u);
}

TEST_F(AudioSourceTest, MutedAndSilentPlaysAreRecordedAsInaudible) {
    source_->mute = true;
    source_->Play();
    // Unmuting after Play must not alter the first record, which holds the state at the start of
    // the play.
    source_->mute = false;
    source_->volume = 0.0f;
    source_->PlayOneShot(clip_);
    source_->volume = 3.0f;  // recorded clamped
    source_->Play();
    ASSERT_EQ(Audio().Plays().size(), 3u);
    EXPECT_TRUE(Audio().Plays()[0].muted);
    EXPECT_FALSE(Audio().Plays()[0].audible);
    EXPECT_FALSE(Audio().Plays()[1].audible);
    EXPECT_EQ(Audio().Plays()[2].volume, 1.0f);
    EXPECT_TRUE(Audio().Plays()[2].audible);
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndDisablingStops) {
    source_->playOnAwake = false;  // re-enabling would play it again
    source_->Play();
    source_->SetEnabled(false);
    EXPECT_FALSE(source_->isPlaying());
    Engine::LogCapture capture;
    source_->Play();
    source_->PlayOneShot(clip_);
    EXPECT_EQ(capture.Count("AudioSource.Play: Can not play a disabled audio source (Speaker)"), 1u);
    EXPECT_EQ(capture.Count("AudioSource.PlayOneShot: Can not play a disabled audio source (Speaker)"), 1u);
    source_->SetEnabled(true);
    // An inactive object blocks playing just as a disabled component does, so the first Play of
    // this test stays the one record.
    object_->SetActive(false);
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(Audio().Plays().size(), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabled) {
    // Created inactive so that the clips and playOnAwake can be set before the sources are
    // enabled; SetActive(true) is then what starts the music.
    Engine::GameObject* object = Engine::GameObject::Create("Music", nullptr, false);
    auto* music = object->AddComponent<AudioSource>();
    music->clip = clip_;
    auto* quiet = object->AddComponent<AudioSource>();
    quiet->clip = clip_;
    quiet->playOnAwake = false;
    object->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(Audio().Plays().size(), 1u);
}

TEST_F(AudioSourceTest, NothingToPlayWithoutAClip) {
    source_->clip = nullptr;
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    Engine::LogCapture capture;
    source_->PlayOneShot(nullptr);
    EXPECT_TRUE(capture.ContainsFragment("PlayOneShot was called with a null AudioClip"));
    EXPECT_TRUE(Audio().Plays().empty());
    // A clip taken away while playing ends the play.
    source_->clip = clip_;
    source_->Play();
    source_->clip = nullptr;
    // One frame is run because the source gets to notice the missing clip as it advances.
    Run(0.1);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, TheListenersPauseFreezesEverySourceAndVolumeGatesAudibility) {
    source_->Play();
    Run(0.3);
    // Unlike the source's own Pause, this leaves isPlaying() true while the position stands still.
    // The three seconds are not made up later: 0.3 + 0.5 = 0.8.
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::IsPaused());
    Run(3.0);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.3f, 1e-5f);
    AudioListener::SetPause(false);
    Run(0.5);
    EXPECT_NEAR(source_->time(), 0.8f, 1e-4f);

    AudioListener::SetVolume(2.0f);
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
    // With the listener at zero a play is still recorded, but as inaudible, although the source
    // itself is neither muted nor turned down.
    AudioListener::SetVolume(0.0f);
    source_->Play();
    EXPECT_FALSE(Audio().Plays().back().audible);
}

}  // namespace
