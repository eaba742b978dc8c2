/*
 * Forwards start and stop requests to the CoroutineManager singleton, looked up anew on each call.
 */
#include "framework/runtime/Coroutines.h"

#include "framework/runtime/CoroutineManager.h"

namespace CorvaneGames::Pellmark::Coroutines {

Engine::RoutineHandle Extensions::Start(Engine::Routine routine) {
    CoroutineManager* host = CoroutineManager::Instance();
    if (host == nullptr) return {};
    return host->StartCoroutine(std::move(routine));
}

void Extensions::Stop(const Engine::RoutineHandle& handle) {
    // Without a host there is nothing to stop, so the call does nothing.
    if (CoroutineManager* host = CoroutineManager::Instance()) host->StopCoroutine(handle);
}

}  // namespace CorvaneGames::Pellmark::Coroutines
