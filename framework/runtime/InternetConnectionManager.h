#pragma once

#include <optional>

#include "engine/core/Application.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "framework/core/Event.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace CorvaneGames::Pellmark {

// Knows the device's network reachability, polls it every 2 s of real time and announces each change.
// Modules and SDK bridges that need the network wait on NetworkReachabilityChanged.
class InternetConnectionManager : public SingletonBehaviour<InternetConnectionManager> {
    ENGINE_COMPONENT(InternetConnectionManager)

public:
    static constexpr float kPollIntervalSec = 2.0f;

    // The known reachability; when none is known yet it asks the platform and keeps the answer.
    static Engine::NetworkReachability NetworkReachability();
    // Stores a new reachability: nothing when it equals the known one; otherwise stores it, raises
    // NetworkReachabilityChanged with it, then writes the debug line "Internet Reachability changed to: {0}".
    static void SetNetworkReachability(Engine::NetworkReachability reachability);
    static Event<Engine::NetworkReachability>& NetworkReachabilityChanged();

    // Load-time entry (before the first scene): makes the persistent component.
    static void Inject();

protected:
    void Awake() override;

private:
    struct StaticState {
        std::optional<Engine::NetworkReachability> known;
        Event<Engine::NetworkReachability> changed;
    };
    static StaticState& Statics();

    Engine::Routine Poll();

    Engine::RoutineHandle internetRoutine_;
};

std::string_view ToString(Engine::NetworkReachability reachability);

}  // namespace CorvaneGames::Pellmark
