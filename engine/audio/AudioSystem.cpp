/*
 * Drives playback by syncing every registered source at the start of each frame, and keeps the
 * listener settings and the log of plays. Sources are held as raw pointers, so each one has to be
 * removed before it is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/IClock.h"
#include "engine/core/Runtime.h"

namespace Engine {

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime) {
    hookToken_ = runtime_.Loop().AddHook(FramePhase::FrameBegin, [this] { SyncAll(); });
}

AudioSystem::~AudioSystem() {
    // The hook's lambda captures this object, so a later frame would call into a dead system if it
    // stayed.
    runtime_.Loop().RemoveHook(hookToken_);
    // Sources still registered may outlive the system, so they drop their pointer to it here.
    for (AudioSource* source : sources_) {
        source->DetachFromSystem();
    }
}

size_t AudioSystem::CountPlays(std::string_view clipName) const {
    return static_cast<size_t>(std::count_if(plays_.begin(), plays_.end(),
                                             [&](const AudioPlayRecord& r) { return r.clip == clipName; }));
}

void AudioSystem::SetListenerVolume(float volume) {
    // std::clamp would let NaN through, because comparisons with it are false; the old volume
    // stays instead.
    if (std::isnan(volume)) {
        return;
    }
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::SetListenerPaused(bool paused) {
    if (paused == listenerPaused_) {
        return;
    }
    // Bring every source to now under the old state, so the pause takes effect from this moment.
    SyncAll();
    listenerPaused_ = paused;
}

double AudioSystem::NowSec() const {
    return runtime_.Clock().RealSeconds();
}

int64_t AudioSystem::Frame() const {
    return runtime_.TimeData().frameCount;
}

void AudioSystem::Add(AudioSource* source) {
    sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
    std::erase(sources_, source);
}

void AudioSystem::Record(AudioPlayRecord record) {
    plays_.push_back(std::move(record));
}

void AudioSystem::SyncAll() {
    for (AudioSource* source : sources_) {
        source->Sync();
    }
}

}  // namespace Engine
