/*
 * Plays the audio source on its own object at start; Awake makes sure there is one before Start
 * takes the handle to it.
 */
#include "game/flow/services/MusicSettings.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<MusicSettings>(), true);

}  // namespace

void MusicSettings::Awake() {
    if (GetComponent<Engine::AudioSource>() == nullptr)
        gameObject().AddComponent<Engine::AudioSource>();
}

void MusicSettings::Start() {
    audioData = GetComponent<Engine::AudioSource>();
    PlayMusic();
}

void MusicSettings::PlayMusic() {
    // The handle is empty until Start has run and once the source is destroyed; the call then does
    // nothing.
    if (Engine::AudioSource* source = audioData.Get())
        source->Play();
}

void MusicSettings::StopMusic() {
    if (Engine::AudioSource* source = audioData.Get())
        source->Stop();
}
