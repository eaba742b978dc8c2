#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace CorvaneGames::Pellmark::Coroutines {

// Routines on the framework's persistent host (CoroutineManager, made on first use). A routine started
// here outlives the component that started it.
struct Extensions {
    // Starts the routine on the host; its first step runs inside the call. An empty handle when the host is
    // gone (the session is shutting down).
    static Engine::RoutineHandle Start(Engine::Routine routine);
    // Stops a routine started with Start.
    static void Stop(const Engine::RoutineHandle& handle);
};

inline Engine::RoutineHandle Start(Engine::Routine routine) { return Extensions::Start(std::move(routine)); }
inline void Stop(const Engine::RoutineHandle& handle) { Extensions::Stop(handle); }

}  // namespace CorvaneGames::Pellmark::Coroutines
