#pragma once

#include <memory>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class AudioSystem;

// Plays clips. Nothing is heard in the headless engine; each play is recorded with the runtime's
// AudioSystem, and the source keeps the playback state as the common engine does:
// - playback runs in real time (the runtime clock), whatever Time's time scale; pitch speeds it up
//   (0..3; values outside are held at the ends);
// - a clip that is not looped stops at its end (isPlaying false, time back to 0); a looped one wraps;
// - isPlaying is false while paused, and true while the clip or a one-shot is playing;
// - a disabled source, or one on an inactive object, does not play (a warning is logged); disabling a
//   playing source stops it; enabling one with playOnAwake and a clip plays it.
class AudioSource : public Behaviour {
    ENGINE_COMPONENT(AudioSource)

public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1 (recorded clamped)
    bool mute = false;
    bool loop = false;
    float pitch = 1.0f;
    bool playOnAwake = true;

    static void DescribeFields(FieldTableBuilder<AudioSource>& table);

    // Plays `clip` from the start (again, when it is already playing). Nothing without a clip.
    void Play();
    // Stops the clip and every one-shot; time goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause resumes them.
    void Pause();
    void UnPause();
    // Plays `oneShotClip` once on top of whatever plays, at volume * volumeScale; it does not change
    // `clip` or time. A missing clip is a logged warning.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale = 1.0f);

    bool isPlaying();
    bool isPaused() const { return paused_; }
    // Playback position in seconds of `clip`.
    float time();
    // Moves the playback position (held inside 0..length of the clip).
    void SetTime(float sec);
    // One-shots still sounding.
    int oneShotCount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    // Advances playback to the clock's now.
    void Sync();
    void DetachFromSystem() { system_ = nullptr; }
    double Now() const;
    bool CanPlay(const char* operation) const;
    void RecordPlay(const AudioClip& played, bool oneShot, float volumeScale);

    AudioSystem* system_ = nullptr;
    bool playing_ = false;
    bool paused_ = false;
    double positionSec_ = 0.0;
    double lastSyncSec_ = 0.0;
    std::vector<double> oneShotsLeftSec_;
};

}  // namespace Engine
