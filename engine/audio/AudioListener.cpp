/*
 * Forwards the static volume and pause calls to the current runtime's AudioSystem, which holds
 * both values for all sources.
 */
#include "engine/audio/AudioListener.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

[[maybe_unused]] const bool kRegistered = (ComponentRegistry::Register<AudioListener>(), true);

AudioSystem& System() {
    // Looked up on each call, so the calls follow whichever runtime is current.
    return Runtime::Current().GetService<AudioSystem>();
}

}  // namespace

float AudioListener::Volume() {
    return System().ListenerVolume();
}

void AudioListener::SetVolume(float volume) {
    System().SetListenerVolume(volume);
}

bool AudioListener::IsPaused() {
    return System().ListenerPaused();
}

void AudioListener::SetPause(bool paused) {
    System().SetListenerPaused(paused);
}

}  // namespace Engine
