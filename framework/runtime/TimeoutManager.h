#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"
#include "framework/core/Callback.h"
#include "framework/core/Event.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace CorvaneGames::Pellmark {

// Named time-out contexts in real time. A context fires once after its duration; a listener hears it once
// when it fires, or at once when it has already fired. The analytics adapters and the remote-setting
// providers share "InitializationContext" (10 s from its first listener).
class TimeoutManager : public SingletonBehaviour<TimeoutManager> {
    ENGINE_COMPONENT(TimeoutManager)

public:
    static constexpr float DefaultTimeout = 10.0f;
    static constexpr std::string_view InitializationContext = "InitializationContext";

    using TimeoutCallback = Callback<>;

    class TimeoutContext {
    public:
        Event<>& Timeout() { return timeout_; }
        bool TimedOut() const { return timedOut_; }
        // Marks the context fired and raises Timeout.
        void Raise();

    private:
        friend class TimeoutManager;
        Event<> timeout_;
        bool timedOut_ = false;
    };

    // Creates the context and starts its timer; for an existing name clears its fired mark and starts a
    // further timer (an earlier timer still running is not stopped: the context fires at each end).
    void CreateContext(const std::string& name, float durationSec);

    // The callback is called once when the context fires, or at once when it has fired; a missing context
    // is created with DefaultTimeout. A callback (same method on the same object) is registered at most
    // once until it is withdrawn: registering it again throws std::invalid_argument and changes nothing.
    void StartListeningForTimeout(const std::string& name, const TimeoutCallback& callback);

    // Withdraws the callback's registration; an unknown callback is ignored.
    void StopListeningForTimeout(const std::string& name, const TimeoutCallback& callback);

    // The context of that name, or nullptr.
    TimeoutContext* FindContext(const std::string& name);
    bool IsListening(const TimeoutCallback& callback) const;

private:
    struct Registration {
        TimeoutCallback callback;
        Callback<> handler;  // empty when the callback was called at once
    };

    Engine::Routine Timer(std::shared_ptr<TimeoutContext> context, float durationSec);

    std::map<std::string, std::shared_ptr<TimeoutContext>, std::less<>> contexts_;
    std::vector<Registration> timeoutCallbacks_;
};

}  // namespace CorvaneGames::Pellmark
