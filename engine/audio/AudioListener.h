#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// The ear of the scene. The component marks the listening object (usually the main camera); the static
// members set the master volume and pause every source of the current runtime.
class AudioListener : public Behaviour {
    ENGINE_COMPONENT(AudioListener)

public:
    // Master volume, 0..1 (values outside are held at the ends).
    static float Volume();
    static void SetVolume(float volume);
    // While paused no source advances; sounds resume where they were when the pause ends.
    static bool IsPaused();
    static void SetPause(bool paused);
};

}  // namespace Engine
