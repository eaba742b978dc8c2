#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// Plays the audio source on its own object when it starts (one is added when there is none); controls set
// in the editor play and stop it again.
class MusicSettings : public Engine::Behaviour {
    ENGINE_COMPONENT(MusicSettings)

public:
    Engine::Handle<Engine::AudioSource> audioData;

    void PlayMusic();
    void StopMusic();

protected:
    void Awake() override;
    void Start() override;
};
