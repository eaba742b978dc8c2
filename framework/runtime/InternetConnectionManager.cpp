/*
 * Keeps the last reachability and its change event in session-wide state, so both can be used
 * without a component. The component's coroutine asks the platform at each interval and hands the
 * answer to the setter, which raises the event only when the value differs from the stored one.
 */
#include "framework/runtime/InternetConnectionManager.h"

#include "engine/routines/Waits.h"
#include "framework/core/FrameworkScope.h"
#include "framework/logging/Logging.h"

namespace CorvaneGames::Pellmark {

std::string_view ToString(Engine::NetworkReachability reachability) {
    switch (reachability) {
        case Engine::NetworkReachability::NotReachable: return "NotReachable";
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    // Reached by a value that no case names, which then reads as not reachable.
    return "NotReachable";
}

InternetConnectionManager::StaticState& InternetConnectionManager::Statics() {
    return FrameworkScope::Get<StaticState>();
}

Engine::NetworkReachability InternetConnectionManager::NetworkReachability() {
    StaticState& statics = Statics();
    // Filling the empty value here raises no event. If the first poll then finds the same
    // reachability, listeners hear nothing; had nobody read it before, that poll would announce
    // its result.
    if (!statics.known) statics.known = Engine::Application::InternetReachability();
    return *statics.known;
}

void InternetConnectionManager::SetNetworkReachability(Engine::NetworkReachability reachability) {
    StaticState& statics = Statics();
    if (statics.known && *statics.known == reachability) return;
    // Stored before the raise, so a handler that reads NetworkReachability() gets the new value,
    // and one that sets the same value again returns at the check above.
    statics.known = reachability;
    statics.changed.Raise(reachability);
    try {
        Utilities::Logging::GetLogger(std::string(kTypeName))
            .Debug("Internet Reachability changed to: {0}", ToString(reachability));
    } catch (...) {
        // The event has been raised; a failing diagnostic line must not undo that.
    }
}

Event<Engine::NetworkReachability>& InternetConnectionManager::NetworkReachabilityChanged() {
    return Statics().changed;
}

void InternetConnectionManager::Inject() { Instance(); }

void InternetConnectionManager::Awake() {
    if (!internetRoutine_.IsRunning()) internetRoutine_ = StartCoroutine(Poll());
}

Engine::Routine InternetConnectionManager::Poll() {
    while (true) {
        // Asking comes before waiting, so the first pass does not lose an interval.
        SetNetworkReachability(Engine::Application::InternetReachability());
        co_await Engine::WaitForSecondsRealtime{kPollIntervalSec};
    }
}

}  // namespace CorvaneGames::Pellmark
