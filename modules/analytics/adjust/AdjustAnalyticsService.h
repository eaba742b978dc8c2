#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/SetResult.h"
#include "modules/analytics/AnalyticsServiceBase.h"
#include "modules/analytics/adjust/AdjustAnalyticsServiceConfig.h"
#include "modules/analytics/adjust/IAdjustAnalyticsService.h"
#include "sdk/adjust/AdjustTypes.h"

namespace CorvaneGames::BriskoModule::Services::Adjust {

// The analytics adapter of the Adjust attribution SDK. Its start-up starts the SDK with the configuration
// asset's token, environment and log level and always succeeds at once. Custom events (the level events)
// and eCPM events become Adjust events whose tokens come from the registry's event table; ad revenue becomes
// an ad-revenue record of the mediation's source. A deferred deep link becomes the "onDeeplink" event when
// the configuration allows it, and every attribution change hands the Adjust device id to the Admost SDK
// once the Admost bridge has started. Every send waits until the registry has started the adapter. A first
// attribution that has not come within the shared time-out after the start is logged as an error.
class AdjustAnalyticsService : public AnalyticsServiceBase<AdjustAnalyticsService, IAdjustAnalyticsService> {
public:
    using AnalyticsServiceBase::Initialize;
    // Passes the Adjust device id on to the Admost SDK as its Adjust user id.
    using AdmostUserIdSetter = std::function<void(const std::string& adjustId)>;

    AdjustAnalyticsService() = default;

    // "Config/AdjustAnalyticsServiceConfig", loaded on first use and kept; null while the asset is missing.
    static AdjustAnalyticsServiceConfig* ServiceConfig();

    // The load-time entry (before the first scene): registers the configuration with Quellin and the
    // adapter with the registry, and makes the SDK the source of the advertising id.
    static void Inject();
    static void RegisterLoadTimeEntries();

    // The Adjust device id as the SDK knows it now (none before its first attribution). Readers wait for
    // this adapter's start-up first.
    static std::optional<std::string> AdjustDeviceId();

    // Where the hand-over to the Admost SDK goes; set by the Admost side.
    static void SetAdmostUserIdSetter(AdmostUserIdSetter setter);

    void SendCustom(std::string eventName, std::optional<AnalyticsParameters> parameters) override;
    void SendAdRevenue(double revenue, std::string networkName, std::string adUnitId, std::string placement,
                       std::string sdkSource, std::string currency) override;
    void SendAdRevenue(std::string source, std::string payload) override;
    void SendECPMEvent(std::string eventName, double ecpm, std::string currency) override;
    // Waits like every send; does nothing.
    void UpdateConversion(int conversionValue) override;

    // The SDK's callbacks.
    void EventSuccessCallback(const Sdk::Adjust::AdjustEventSuccess& success);
    void EventFailureCallback(const Sdk::Adjust::AdjustEventFailure& failure);
    void DeferredDeeplinkCallback(const std::string& deeplinkURL);
    void SetAdjustIdToAdmost(const Sdk::Adjust::AdjustAttribution& attribution);

    // The attribution last handed to the Admost SDK.
    const std::optional<Sdk::Adjust::AdjustAttribution>& AdjustAttribution() const {
        return adjustAttribution_;
    }

    // "applovin_max_sdk", "admost_sdk", "mopub", "admob_sdk", "ironsource_sdk" by the first word the
    // lower-case source contains, else none.
    static std::optional<std::string> AdRevenueSource(const std::string& sdkSource);

protected:
    void RegisterToModule() override;
    void Initialize(Pellmark::SetResult setResult) override;

private:
    // The time-out window of the SDK's first attribution after its start.
    static constexpr const char* kAttributionContext = "AdjustAttribution";

    void OnDeeplink(std::string url);
    // Listens for the shared time-out: a first attribution that has not come by then is logged as an error.
    void AwaitAttribution();
    void OnAttributionTimeout();

    std::optional<Sdk::Adjust::AdjustAttribution> adjustAttribution_;
    // The SDK has delivered an attribution (its delegate may run off the main thread).
    std::atomic<bool> attributionHeard_{false};
};

}  // namespace CorvaneGames::BriskoModule::Services::Adjust
