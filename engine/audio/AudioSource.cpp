/*
 * Simulates playback by the clock instead of producing sound. Nothing advances between calls: Sync
 * moves the main clip and the one-shots forward by the time passed since the previous Sync, and
 * the methods that read or change playback call it first. Starting a clip or one-shot also sends a
 * record to the AudioSystem, which supplies the clock, frame number and listener state.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<AudioSource>(), true);

constexpr float kMaxPitch = 3.0f;

float Rate(float pitch) {
    // NaN would pass through clamp unchanged, so it is tested first. A pitch of 5 gives 3, and a
    // negative pitch gives 0, which holds the position still.
    return std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
}
float Volume(float volume) {
    // NaN counts as silence here, while for pitch it counts as normal speed.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioSource::AudioSource() {
    // A source made without a runtime has no system. Now then returns the last sync time, so its
    // playback never advances and no plays are recorded.
    if (Runtime* runtime = Runtime::CurrentOrNull(); runtime != nullptr) {
        system_ = &runtime->GetService<AudioSystem>();
        system_->Add(this);
        lastSyncSec_ = system_->NowSec();
    }
}

AudioSource::~AudioSource() {
    if (system_ != nullptr) {
        system_->Remove(this);
    }
}

void AudioSource::DescribeFields(FieldTableBuilder<AudioSource>& table) {
    table.Field("clip", &AudioSource::clip);
    table.Field("volume", &AudioSource::volume);
    table.Field("mute", &AudioSource::mute);
    table.Field("loop", &AudioSource::loop);
    table.Field("pitch", &AudioSource::pitch);
    table.Field("playOnAwake", &AudioSource::playOnAwake);
}

double AudioSource::Now() const {
    return system_ != nullptr ? system_->NowSec() : lastSyncSec_;
}

void AudioSource::Sync() {
    const double now = Now();
    const double elapsed = now - lastSyncSec_;
    // Stored before the early return, so time spent paused is used up and not added when playback
    // resumes.
    lastSyncSec_ = now;
    if (elapsed <= 0.0 || paused_ || (system_ != nullptr && system_->ListenerPaused())) {
        return;
    }
    const double advance = elapsed * Rate(pitch);
    if (playing_) {
        if (clip == nullptr) {
            playing_ = false;
            positionSec_ = 0.0;
        } else {
            positionSec_ += advance;
            const double length = clip->length;
            if (loop) {
                // With a length of 2, position 1.5 and an advance of 1, the clip wraps to 0.5. A
                // zero length is kept away from fmod, which would give NaN.
                positionSec_ = length > 0.0 ? std::fmod(positionSec_, length) : 0.0;
            } else if (positionSec_ >= length) {
                playing_ = false;
                positionSec_ = 0.0;
            }
        }
    }
    // One-shots run down at the source's current pitch and do not depend on the main clip playing.
    for (double& left : oneShotsLeftSec_) {
        left -= advance;
    }
    std::erase_if(oneShotsLeftSec_, [](double left) { return left <= 0.0; });
}

bool AudioSource::CanPlay(const char* operation) const {
    if (!IsAttached() || !IsActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource.") + operation + ": Can not play a disabled audio source" +
                     (IsAttached() ? " (" + gameObject().Name() + ")" : std::string()));
        return false;
    }
    return true;
}

void AudioSource::RecordPlay(const AudioClip& played, bool oneShot, float volumeScale) {
    if (system_ == nullptr) {
        return;
    }
    AudioPlayRecord record;
    record.source = gameObject().Name();
    record.clip = played.Name();
    record.oneShot = oneShot;
    // Each factor is clamped before multiplying, so the product stays within 0 to 1: 0.5 and a
    // scale of 3 give 0.5.
    record.volume = Volume(volume) * Volume(volumeScale);
    record.pitch = Rate(pitch);
    record.loop = !oneShot && loop;
    record.muted = mute;
    record.audible =
        !mute && record.volume > 0.0f && system_->ListenerVolume() > 0.0f && !system_->ListenerPaused();
    record.realTimeSec = system_->NowSec();
    record.frame = system_->Frame();
    system_->Record(std::move(record));
}

void AudioSource::Play() {
    if (clip == nullptr || !CanPlay("Play")) {
        return;
    }
    // Brings running one-shots up to date first and keeps earlier time from being counted against
    // the restarted clip.
    Sync();
    playing_ = true;
    paused_ = false;
    positionSec_ = 0.0;
    RecordPlay(*clip, false, 1.0f);
}

void AudioSource::Stop() {
    Sync();
    playing_ = false;
    paused_ = false;
    positionSec_ = 0.0;
    oneShotsLeftSec_.clear();
}

void AudioSource::Pause() {
    Sync();
    // With nothing playing the flag stays unset, so a later one-shot is not held back by this
    // call.
    if (playing_ || !oneShotsLeftSec_.empty()) {
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    Sync();
    paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
    if (oneShotClip == nullptr) {
        Log::Warning("AudioSource.PlayOneShot was called with a null AudioClip" +
                     (IsAttached() ? " (" + gameObject().Name() + ")" : std::string()));
        return;
    }
    if (!CanPlay("PlayOneShot")) {
        return;
    }
    // Must precede the push, or the next Sync would take time from before the start off the new
    // one-shot.
    Sync();
    // A zero-length clip has nothing to wait for, yet its play is still recorded.
    if (oneShotClip->length > 0.0f) {
        oneShotsLeftSec_.push_back(oneShotClip->length);
    }
    RecordPlay(*oneShotClip, true, volumeScale);
}

bool AudioSource::isPlaying() {
    Sync();
    return !paused_ && (playing_ || !oneShotsLeftSec_.empty());
}

float AudioSource::time() {
    Sync();
    return static_cast<float>(positionSec_);
}

void AudioSource::SetTime(float sec) {
    Sync();
    // Without a clip the range is empty and the position becomes 0.
    const double length = clip != nullptr ? clip->length : 0.0;
    positionSec_ = std::isnan(sec) ? 0.0 : std::clamp(static_cast<double>(sec), 0.0, length);
}

int AudioSource::oneShotCount() {
    Sync();
    return static_cast<int>(oneShotsLeftSec_.size());
}

void AudioSource::OnEnable() {
    // Applies on every enable, not just the first, and restarts the clip from its beginning.
    if (playOnAwake && clip != nullptr) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // Clears one-shots and the paused flag as well, so nothing resumes when the source is enabled
    // again.
    Stop();
}

}  // namespace Engine
