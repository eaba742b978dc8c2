#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "game/flow/services/SingletonBehaviour.h"

// Runs actions after some seconds of real time, on its own persistent component (made on first use), so
// the waits go on while the game is paused (time scale 0) and outlive the level that asked.
class WaitUtils : public Utilities::SingletonBehaviour<WaitUtils> {
    ENGINE_COMPONENT(WaitUtils)

public:
    // Starts the wait and returns at once; the action (when not empty) runs after `seconds` of real time.
    // When the singleton reads as none (its scene is gone), the wait runs on the engine's routine host
    // instead and a warning says so.
    static void WaitAndDo(float seconds, std::function<void()> action);

    // The real-time delayed call: waits `seconds` of real time, then invokes the action when it is not
    // empty. The game manager and the UI manager run the same routine on their own components.
    static Engine::Routine RealtimeDelayedCall(float seconds, std::function<void()> action);
};
