#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/TypeName.h"
#include "framework/core/FrameworkScope.h"
#include "framework/core/IAsyncInitialize.h"
#include "framework/core/SetResult.h"
#include "framework/core/StartupGate.h"
#include "framework/logging/Logger.h"
#include "framework/observables/Subject.h"

namespace CorvaneGames::Pellmark {

// Generic base of a provider that a module uses through an interface (analytics adapters, remote-setting
// providers, ad-mediation adapters). It registers itself with its module at load time, is started by the
// module, and holds back the operations made before its start-up has ended: they run in order after a
// successful start and never after a failed one; operations made after the end run at once, whatever the
// result (so an adapter's action must be safe against an SDK that did not start).
//
// Subclass contract (service S of module M):
//   class S : public Service<S, M, MConfig, MDebugger>, public IMServiceInterface {
//   public:
//       using Service::Initialize;
//       static void Inject() { Instance().RegisterToModule(); }   // the load-time entry
//   protected:
//       void RegisterToModule() override;                  // hands Instance() to M's registry
//       void Initialize(SetResult setResult) override;     // call setResult once
//   };
// and wraps each operation that reaches the outside service in WhenInitialized(action, "OperationName").
template <class TService, class TModule, class TModuleConfig, class TModuleDebugger>
class Service : public IAsyncInitialize {
public:
    static TService& Instance() { return FrameworkScope::Get<TService>(); }
    static TModule& Module() { return TModule::Instance(); }
    static TModuleConfig* ModuleConfig() { return TModule::Config(); }

    // Made on first use: prefix = the service's short type name, flags = the owning module's configuration
    // LogFlags (All without a configuration).
    Utilities::Logger& Logger() {
        if (!logger_) {
            TModuleConfig* config = TModule::Config();
            logger_ = std::make_unique<Utilities::Logger>(
                std::string(Engine::TypeNameOf<TService>()),
                config != nullptr ? config->LogFlags() : Utilities::LogFlags::All);
        }
        return *logger_;
    }

    // The result subject's current value.
    Pellmark::InitializationResult InitializationResult() const { return gate_.Result(); }
    Utilities::Subject<Pellmark::InitializationResult>& State() { return gate_.State(); }
    bool Ready() const { return gate_.Ready(); }

    // The start-up entry (called by the owning module): refuses repeats, then runs the body. There is no
    // configuration, enabled or network check here.
    void Initialize() {
        if (!gate_.Begin(*this)) return;
        Logger().Info("Initializing...");
        Initialize(SetResult([this](Pellmark::InitializationResult result) { RecordResult(result); }));
    }

    // Before the end: held back (warning "<name> will be invoked after successful initialization" for a
    // non-empty name); it runs when Initialized is recorded (then the info line "<name> invoked after
    // successful initialization") and never when FailedToInitialize is. After the end: runs at once.
    void WhenInitialized(std::function<void()> action, const std::string& methodName) {
        if (!action) return;
        if (!gate_.Completed()) {
            if (!methodName.empty()) Logger().Warning(methodName + " will be invoked after successful initialization");
            gate_.Hold([this, action, methodName](Pellmark::InitializationResult result) {
                // A service starts once: after a failure the action is dropped, and leaves the list with
                // whatever it holds rather than waiting for a start that never comes.
                if (result == Pellmark::InitializationResult::FailedToInitialize) return true;
                action();
                if (!methodName.empty()) Logger().Info(methodName + " invoked after successful initialization");
                return true;
            });
            return;
        }
        action();
    }

    void WhenReady(InitializationCallback callback) final { gate_.WhenReady(std::move(callback)); }

protected:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    virtual void RegisterToModule() = 0;
    virtual void Initialize(SetResult setResult) = 0;

private:
    void RecordResult(Pellmark::InitializationResult result) {
        if (!gate_.Record(result)) return;
        Logger().Info("Status: {0}", ToString(result));
    }

    StartupGate<Service> gate_;
    std::unique_ptr<Utilities::Logger> logger_;
};

}  // namespace CorvaneGames::Pellmark
