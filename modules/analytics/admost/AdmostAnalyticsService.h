#pragma once

#include <optional>
#include <string>

#include "framework/core/SetResult.h"
#include "modules/analytics/AnalyticsServiceBase.h"
#include "modules/analytics/admost/IAdmostAnalyticsService.h"

namespace CorvaneGames::BriskoModule::Services::Admost {

// The analytics adapter of the Admost SDK. It takes part in the analytics start-up only: it waits for the
// Admost SDK bridge (IAdmostSdkBridge) within the shared "InitializationContext" time-out and reports which
// came first; only the first report counts. In the editor it fails at once. Custom events only warn.
class AdmostAnalyticsService : public AnalyticsServiceBase<AdmostAnalyticsService, IAdmostAnalyticsService> {
public:
    using AnalyticsServiceBase::Initialize;

    AdmostAnalyticsService() = default;

    // The load-time entry (before the first scene): registers the adapter with the registry.
    static void Inject() { Instance().RegisterToModule(); }
    static void RegisterLoadTimeEntries();

    // Warning "Sending custom events is not available" when it runs; nothing is sent.
    void SendCustom(std::string eventName, std::optional<AnalyticsParameters> parameters) override;

    // The time-out listener: info "Initialized with failure. Reason: Timeout" and FailedToInitialize.
    void OnTimeout();

protected:
    void RegisterToModule() override;
    void Initialize(Pellmark::SetResult setResult) override;

private:
    void OnBridgeInitialized();

    Pellmark::SetResult resultCallback_;
};

}  // namespace CorvaneGames::BriskoModule::Services::Admost
