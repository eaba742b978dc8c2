#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {

// The engine's persistent routine host: a component on the object "[RoutineHost]", made on first
// use and kept across scene loads, for code without a scene object of its own. Routines started
// here live until they end, are stopped, or the runtime ends.
class RoutineHost final : public Behaviour {
    ENGINE_COMPONENT(RoutineHost)

    // The host of the current runtime (re-made when its object was destroyed).
    static RoutineHost& Instance();
    static RoutineHandle Start(Routine routine);
    static void Stop(const RoutineHandle& handle);

    static constexpr const char* kObjectName = "[RoutineHost]";
};

}  // namespace Engine
