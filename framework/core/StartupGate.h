#pragma once

#include <functional>
#include <utility>

#include "engine/core/Application.h"
#include "framework/core/Callback.h"
#include "framework/core/FrameworkScope.h"
#include "framework/core/IAsyncInitialize.h"
#include "framework/core/InitializationResult.h"
#include "framework/core/InitializationWaiters.h"
#include "framework/observables/Subject.h"
#include "framework/runtime/InternetConnectionManager.h"

namespace CorvaneGames::Pellmark {

// The start-up bookkeeping shared by the framework's asynchronous bases: the "ended" / "under way" flags
// (kept per TKey for the session in FrameworkScope, so they outlive a remade instance), the result subject,
// the waiters told once when a result is recorded, and the wait for the network that starts again with the
// "Late" mark. What each base logs and how it treats held actions stays with the base.
//
// TKey names the owner's flags: pass the base class itself (Module<...>, Service<...>), one key per type.
// The gate subscribes itself to the network event, so it lives inside its owner and never moves.
template <class TKey>
class StartupGate {
public:
    StartupGate() = default;
    StartupGate(const StartupGate&) = delete;
    StartupGate& operator=(const StartupGate&) = delete;

    // A result has been recorded (and no repeat start has reopened the gate since).
    static bool Completed() { return Flags().completed; }

    Utilities::Subject<InitializationResult>& State() { return result_; }
    InitializationResult Result() const { return result_.Value(); }
    bool Ready() const { return Completed() && result_.Value() == InitializationResult::Initialized; }
    // The running start-up is the repeat after the network came back.
    bool Late() const { return late_; }
    // An offline failure is waiting for the network to come back.
    bool WaitingForNetwork() const { return waitingForNetwork_; }

    // True when no network is reachable: a start-up that needs it fails (see FailOffline).
    static bool Offline() {
        return InternetConnectionManager::NetworkReachability() == Engine::NetworkReachability::NotReachable;
    }

    // Marks a start-up as under way. While a result stands or one is running it refuses: the error line
    // through owner.Logger() (made only then) and false.
    template <class TOwner>
    bool Begin(TOwner& owner) {
        FlagState& flags = Flags();
        if (flags.completed) {
            owner.Logger().Error("Already initialized!");
            return false;
        }
        if (flags.initializing) {
            owner.Logger().Error("Already initializing!");
            return false;
        }
        flags.initializing = true;
        return true;
    }

    // Records the first result: sets the subject and tells the waiters. False (nothing done) when a result
    // already stands, so the owner logs only a recorded result.
    bool Record(InitializationResult result) {
        FlagState& flags = Flags();
        if (flags.completed) return false;
        flags.completed = true;
        flags.initializing = false;
        result_ = result;
        waiters_.Notify(result_.Value());
        return true;
    }

    // A waiter to tell about the next recorded result (see InitializationWaiters for "done").
    void Hold(InitializationWaiters::Waiter waiter) { waiters_.Add(std::move(waiter)); }

    // Before a result: called once with the next one. After: at once with the subject's value.
    void WhenReady(InitializationCallback callback) {
        if (!callback) return;
        if (!Completed()) {
            waiters_.Add([callback](InitializationResult result) {
                callback(result);
                return true;
            });
            return;
        }
        callback(result_.Value());
    }

    // The offline failure of a start-up that needs the network: the error line, the failure recorded
    // through the owner's record (which logs it), then the wait. Once the device is reachable again the gate
    // reopens, the "Late" mark is set and owner.Initialize() runs again.
    template <class TOwner>
    void FailOffline(TOwner& owner, void (TOwner::*record)(InitializationResult)) {
        owner.Logger().Error("App is offline, will initialize again after being online.");
        (owner.*record)(InitializationResult::FailedToInitialize);
        restart_ = [&owner] { owner.Initialize(); };
        waitingForNetwork_ = true;
        InternetConnectionManager::NetworkReachabilityChanged().Subscribe(ReachabilityHandler());
    }

private:
    struct FlagState {
        bool completed = false;
        bool initializing = false;
    };
    static FlagState& Flags() { return FrameworkScope::Get<FlagState>(); }

    Callback<Engine::NetworkReachability> ReachabilityHandler() {
        return {this, &StartupGate::OnNetworkReachabilityChanged};
    }

    void OnNetworkReachabilityChanged(Engine::NetworkReachability reachability) {
        if (reachability == Engine::NetworkReachability::NotReachable) return;
        InternetConnectionManager::NetworkReachabilityChanged().Unsubscribe(ReachabilityHandler());
        waitingForNetwork_ = false;
        Flags().completed = false;
        late_ = true;
        // A restart that goes offline again sets a new restart; call a copy.
        std::function<void()> restart = restart_;
        restart();
    }

    Utilities::Subject<InitializationResult> result_{InitializationResult::FailedToInitialize};
    InitializationWaiters waiters_;
    std::function<void()> restart_;
    bool late_ = false;
    bool waitingForNetwork_ = false;
};

}  // namespace CorvaneGames::Pellmark
