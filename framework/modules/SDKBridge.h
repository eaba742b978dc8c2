#pragma once

#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/TypeName.h"
#include "framework/core/FrameworkScope.h"
#include "framework/core/IAsyncInitialize.h"
#include "framework/core/InitializationWaiters.h"
#include "framework/core/SetResult.h"
#include "framework/logging/Logger.h"
#include "framework/observables/Subject.h"
#include "framework/runtime/InternetConnectionManager.h"

namespace CorvaneGames::Pellmark {

// Generic base of a wrapper that starts one outside SDK once and tells its waiters the result. A bridge
// always needs the network: started offline it fails at once and starts again by itself when the device is
// back online (its lines then begin with "Late"). No configuration, no enabled switch, no debug page.
//
// Subclass contract:
//   class B : public SDKBridge<B> {
//   public:
//       using SDKBridge::Initialize;
//   protected:
//       void Initialize(SetResult setResult) override;   // call setResult once
//   };
// plus a load-time entry that decides whether to call Initialize().
template <class TSDKBridge>
class SDKBridge : public IAsyncInitialize {
public:
    static TSDKBridge& Instance() { return FrameworkScope::Get<TSDKBridge>(); }

    // Prefix = the bridge's short type name; every level.
    Utilities::Logger& Logger() {
        if (!logger_) {
            logger_ = std::make_unique<Utilities::Logger>(std::string(Engine::TypeNameOf<TSDKBridge>()),
                                                          Utilities::LogFlags::All);
        }
        return *logger_;
    }

    Utilities::Subject<InitializationResult>& State() { return initResult_; }
    bool Ready() const {
        return Statics().initCompleted && initResult_.Value() == InitializationResult::Initialized;
    }
    bool LateInitialized() const { return lateInitialized_; }

    void Initialize() {
        StaticState& statics = Statics();
        if (statics.initCompleted) {
            Logger().Error("Already initialized!");
            return;
        }
        if (statics.initializing) {
            Logger().Error("Already initializing!");
            return;
        }
        statics.initializing = true;
        if (InternetConnectionManager::NetworkReachability() == Engine::NetworkReachability::NotReachable) {
            Logger().Error("App is offline, will initialize again after being online.");
            RecordResult(InitializationResult::FailedToInitialize);
            waitingForNetwork_ = true;
            InternetConnectionManager::NetworkReachabilityChanged().Subscribe(ReachabilityHandler());
            return;
        }
        Logger().Info(lateInitialized_ ? "LateInitializing..." : "Initializing...");
        Initialize(SetResult([this](InitializationResult result) { RecordResult(result); }));
    }

    // Runs the action after a successful start-up. Before the start-up has ended, and also while the bridge
    // waits for the network after an offline failure (the SDK has not started), the action is held: it runs
    // when a start-up ends with Initialized and stays held past a failure. Once a start-up has ended
    // otherwise, it runs at once, whatever the result.
    void WhenInitialized(std::function<void()> action) {
        if (!action) return;
        if (!Statics().initCompleted || waitingForNetwork_) {
            waiters_.Add([action](InitializationResult result) {
                if (result == InitializationResult::FailedToInitialize) return false;
                action();
                return true;
            });
            return;
        }
        action();
    }

    // Before the start-up has ended: called once with the next result. After (also during the offline
    // wait): at once with State's value.
    void WhenReady(InitializationCallback callback) final {
        if (!callback) return;
        if (!Statics().initCompleted) {
            waiters_.Add([callback](InitializationResult result) {
                callback(result);
                return true;
            });
            return;
        }
        callback(initResult_.Value());
    }

protected:
    SDKBridge() = default;
    SDKBridge(const SDKBridge&) = delete;
    SDKBridge& operator=(const SDKBridge&) = delete;

    virtual void Initialize(SetResult setResult) = 0;

private:
    struct StaticState {
        bool initCompleted = false;
        bool initializing = false;
    };
    static StaticState& Statics() { return FrameworkScope::Get<StaticState>(); }

    Callback<Engine::NetworkReachability> ReachabilityHandler() {
        return {this, &SDKBridge::OnNetworkReachabilityChanged};
    }

    void RecordResult(InitializationResult result) {
        StaticState& statics = Statics();
        if (statics.initCompleted) return;
        statics.initCompleted = true;
        statics.initializing = false;
        initResult_ = result;
        waiters_.Notify(initResult_.Value());
        Logger().Info("{0}Initialization complete with result: {1}", lateInitialized_ ? "Late" : "",
                      ToString(result));
    }

    void OnNetworkReachabilityChanged(Engine::NetworkReachability reachability) {
        if (reachability == Engine::NetworkReachability::NotReachable) return;
        InternetConnectionManager::NetworkReachabilityChanged().Unsubscribe(ReachabilityHandler());
        waitingForNetwork_ = false;
        Statics().initCompleted = false;
        lateInitialized_ = true;
        Initialize();
    }

    Utilities::Subject<InitializationResult> initResult_{InitializationResult::FailedToInitialize};
    InitializationWaiters waiters_;
    bool lateInitialized_ = false;
    bool waitingForNetwork_ = false;
    std::unique_ptr<Utilities::Logger> logger_;
};

}  // namespace CorvaneGames::Pellmark
