#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioSource;
class Runtime;

// One request to play a sound, as the audio system recorded it (the headless engine's stand-in for
// hearing it).
struct AudioPlayRecord {
    std::string source;  // name of the source's object
    std::string clip;    // the clip's name
    bool oneShot = false;
    float volume = 1.0f;  // the source's volume (0..1), times the one-shot's scale
    float pitch = 1.0f;
    bool loop = false;
    bool muted = false;    // the source's mute
    bool audible = false;  // not muted, volume above 0, listener volume above 0 and listener not paused
    double realTimeSec = 0.0;
    int64_t frame = 0;
};

// The runtime's audio state: every live AudioSource, the listener's volume and pause, and the log of
// plays. Sources measure playback on the runtime clock's real seconds, so audio runs in real time
// whatever the time scale; each frame begins by bringing every source up to date.
class AudioSystem {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    const std::vector<AudioPlayRecord>& Plays() const { return plays_; }
    // Plays of the clip with this name (main and one-shot).
    size_t CountPlays(std::string_view clipName) const;
    void ClearPlays() { plays_.clear(); }

    float ListenerVolume() const { return listenerVolume_; }
    // Clamped to 0..1; NaN is refused.
    void SetListenerVolume(float volume);
    bool ListenerPaused() const { return listenerPaused_; }
    // While paused no source advances (isPlaying stays as it was; time stands still).
    void SetListenerPaused(bool paused);

    // The clock's real seconds.
    double NowSec() const;
    int64_t Frame() const;

    // Called by AudioSource.
    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void Record(AudioPlayRecord record);
    const std::vector<AudioSource*>& Sources() const { return sources_; }

private:
    void SyncAll();

    Runtime& runtime_;
    int hookToken_ = 0;
    std::vector<AudioSource*> sources_;
    std::vector<AudioPlayRecord> plays_;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
};

}  // namespace Engine
