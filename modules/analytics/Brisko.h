#pragma once

#include <cstddef>
#include <vector>

#include "framework/core/InitializationResult.h"
#include "framework/core/SetResult.h"
#include "framework/modules/Module.h"
#include "modules/analytics/BriskoConfig.h"
#include "modules/analytics/BriskoDebugger.h"
#include "modules/analytics/IAnalyticsService.h"

namespace CorvaneGames::BriskoModule {

// The analytics registry. Every adapter registers itself (RegisterService) when code loads or after the
// first scene; callers reach an adapter only through Service<T>() by its interface, which works as soon as
// the adapter has registered: sends made before the adapter has started wait in the adapter.
//
// Start-up: the registry waits for Quellin to end its own start-up (whatever the result), so remote settings
// have reached the adapters' configurations; then it checks Enabled again (the remote switch
// "analyticsEnabled" may have turned it off; the start-up then fails), starts every registered adapter in
// registration order and reports Initialized once each started adapter has answered, even when all of
// them failed. An adapter that registers after the adapters were started is started at once and counted.
// When the start-up fails because the module is disabled, the sends waiting in the adapters are dropped
// (one warning) and later sends are dropped as well: nothing would ever deliver them.
//
// Registrations and counters are kept for the session. Main thread only.
class Brisko : public Pellmark::Module<Brisko, BriskoConfig, BriskoDebugger> {
public:
    using Module::Initialize;

    Brisko() = default;

    // The framework's start-up entry; when it refuses the start because the module is disabled, the
    // waiting sends are dropped too.
    void Initialize();

    // Appends the adapter (the same instance twice: warning, one entry kept). It must live for the session.
    static void RegisterService(IAnalyticsService& service);
    // In registration order; never shrinks.
    static const std::vector<IAnalyticsService*>& Services();

    // The first registered adapter that implements T, or null (nothing is logged).
    template <class T>
    static T* Service() {
        for (IAnalyticsService* service : Services()) {
            if (T* found = dynamic_cast<T*>(service))
                return found;
        }
        return nullptr;
    }
    template <class T>
    [[deprecated("Use Brisko.Service instead")]] T* GetService() const {
        return Service<T>();
    }

    // The adapters' answers so far, and how many adapters were started.
    static int InitializedServiceCount();
    static int StartedServiceCount();
    // The start-up failed for being disabled: analytics sends are dropped for the rest of the session.
    static bool SendsDropped();

    // The load-time entry (before the first scene): registers the configuration with Quellin, then with
    // AutoInitialize, "Auto Initializing" and Initialize().
    static void Inject();
    // Registers Inject with the framework's load-time entries.
    static void RegisterLoadTimeEntries();

protected:
    void Initialize(Pellmark::SetResult setResult) override;

private:
    struct StaticState;
    static StaticState& Statics();

    void OnQuellinReady(Pellmark::InitializationResult result);
    void StartService(IAnalyticsService& service);
    void OnServiceReady(IAnalyticsService& service, Pellmark::InitializationResult result);
    void AllServicesInitialized();
    void DropWaitingSends();
};

}  // namespace CorvaneGames::BriskoModule
