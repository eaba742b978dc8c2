#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/TypeName.h"
#include "framework/core/FrameworkScope.h"
#include "framework/core/IAsyncInitialize.h"
#include "framework/core/SetResult.h"
#include "framework/core/StartupGate.h"
#include "framework/logging/Logger.h"
#include "framework/observables/Subject.h"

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

    Utilities::Subject<InitializationResult>& State() { return gate_.State(); }
    bool Ready() const { return gate_.Ready(); }
    bool LateInitialized() const { return gate_.Late(); }

    void Initialize() {
        if (!gate_.Begin(*this)) return;
        if (gate_.Offline()) {
            gate_.FailOffline(*this, &SDKBridge::RecordResult);
            return;
        }
        Logger().Info(gate_.Late() ? "LateInitializing..." : "Initializing...");
        Initialize(SetResult([this](InitializationResult result) { RecordResult(result); }));
    }

    // Runs the action after a successful start-up. Before the start-up has ended, and also while the bridge
    // waits for the network after an offline failure (the SDK has not started), the action is held: it runs
    // when a start-up ends with Initialized and stays held past a failure. Once a start-up has ended
    // otherwise, it runs at once, whatever the result.
    void WhenInitialized(std::function<void()> action) {
        if (!action) return;
        if (!gate_.Completed() || gate_.WaitingForNetwork()) {
            gate_.Hold([action](InitializationResult result) {
                if (result == InitializationResult::FailedToInitialize) return false;  // stays held
                action();
                return true;
            });
            return;
        }
        action();
    }

    // Before the start-up has ended: called once with the next result. After (also during the offline
    // wait): at once with State's value.
    void WhenReady(InitializationCallback callback) final { gate_.WhenReady(std::move(callback)); }

protected:
    SDKBridge() = default;
    SDKBridge(const SDKBridge&) = delete;
    SDKBridge& operator=(const SDKBridge&) = delete;

    virtual void Initialize(SetResult setResult) = 0;

private:
    void RecordResult(InitializationResult result) {
        if (!gate_.Record(result)) return;
        Logger().Info("{0}Initialization complete with result: {1}", gate_.Late() ? "Late" : "", ToString(result));
    }

    StartupGate<SDKBridge> gate_;
    std::unique_ptr<Utilities::Logger> logger_;
};

}  // namespace CorvaneGames::Pellmark
