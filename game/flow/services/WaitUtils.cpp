/*
 * Runs an action after a real-time delay: WaitAndDo picks the host for the coroutine, and
 * RealtimeDelayedCall does the waiting and the call.
 */
#include "game/flow/services/WaitUtils.h"

#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineHost.h"

namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<WaitUtils>(), true);

}  // namespace

void WaitUtils::WaitAndDo(float seconds, std::function<void()> action) {
    if (WaitUtils* instance = Instance()) {
        // The action is moved into the routine's by-value parameter, so it stays alive across the
        // wait after this call has returned.
        instance->StartCoroutine(RealtimeDelayedCall(seconds, std::move(action)));
        return;
    }
    Engine::Log::Warning("WaitUtils: no instance; the delayed action runs on the engine's routine host");
    Engine::RoutineHost::Start(RealtimeDelayedCall(seconds, std::move(action)));
}

Engine::Routine WaitUtils::RealtimeDelayedCall(float seconds, std::function<void()> action) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    if (action)
        action();
}
