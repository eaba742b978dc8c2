#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/SetResult.h"
#include "modules/analytics/AnalyticsServiceBase.h"
#include "modules/analytics/firebase/IFirebaseAnalyticsService.h"
#include "sdk/firebase/FirebaseAnalytics.h"

namespace CorvaneGames::BriskoModule::Services::Firebase {

// The analytics adapter of Firebase Analytics. Its start-up waits for the Firebase bridge's successful start
// within the shared "InitializationContext" time-out; then it sets Firebase's user id to the Adjust device
// id known at that moment and switches collection on. Each send becomes one of the SDK's predefined events
// (or the custom event), with its fixed parameters followed by the extra parameters that the SDK can carry.
// Every send waits until the registry has started the adapter.
class FirebaseAnalyticsService
    : public AnalyticsServiceBase<FirebaseAnalyticsService, IFirebaseAnalyticsService> {
public:
    using AnalyticsServiceBase::Initialize;

    FirebaseAnalyticsService() = default;

    // The load-time entry (after the first scene): registers the adapter with the registry.
    static void Inject() { Instance().RegisterToModule(); }
    static void RegisterLoadTimeEntries();

    void SendCustom(std::string eventName, ExtraParameters parameters) override;
    void SendAppOpen(ExtraParameters extraParameters) override;
    void SendAdImpression(double revenue, std::string networkName, std::string adUnitId, std::string adFormat,
                          std::string sdkSource, std::string currency,
                          ExtraParameters extraParameters) override;
    void SendEarnVirtualCurrency(std::string currency, int64_t amount,
                                 ExtraParameters extraParameters) override;
    void SendEarnVirtualCurrency(std::string currency, double amount,
                                 ExtraParameters extraParameters) override;
    void SendLevelStart(std::string levelName, ExtraParameters extraParameters) override;
    void SendLevelEnd(std::string levelName, bool success, ExtraParameters extraParameters) override;
    void SendLevelUp(int64_t level, ExtraParameters extraParameters) override;
    void SendLevelUp(int64_t level, std::string character, ExtraParameters extraParameters) override;
    void SendScreenView(std::string screenClass, std::string screenName,
                        ExtraParameters extraParameters) override;
    void SendSpendVirtualCurrency(std::string currency, std::string itemName, int64_t amount,
                                  ExtraParameters extraParameters) override;
    void SendSpendVirtualCurrency(std::string currency, std::string itemName, double amount,
                                  ExtraParameters extraParameters) override;
    void SendTutorialBegin(ExtraParameters extraParameters) override;
    void SendTutorialEnd(ExtraParameters extraParameters) override;

    // Appends the extra parameters the SDK can carry to `parameters` and returns their debug text; the
    // others are left out with an error line, unsigned ones are sent as signed with a warning.
    std::string ValidateExtraParameters(const ExtraParameters& extraParameters,
                                        std::vector<Sdk::Firebase::Parameter>& parameters);

    // The time-out listener: info "Initialization timeout!" and FailedToInitialize.
    void OnTimeout();

protected:
    void RegisterToModule() override;
    void Initialize(Pellmark::SetResult setResult) override;

private:
    // An event whose fixed parameters are listed; `singleEntryWithoutBreak` drops the line break after the
    // only fixed entry.
    void SendEvent(const char* operation, const char* eventName, std::vector<Sdk::Firebase::Parameter> fixed,
                   ExtraParameters extraParameters, bool singleEntryWithoutBreak = false);
    // An event without fixed parameters (logged without a list when the map is absent).
    void SendPlainEvent(const char* operation, const char* eventName, ExtraParameters extraParameters);
    // Both overloads of a currency event, by the type of their amount.
    template <class TAmount>
    void SendEarn(std::string currency, TAmount amount, ExtraParameters extraParameters);
    template <class TAmount>
    void SendSpend(std::string currency, std::string itemName, TAmount amount,
                   ExtraParameters extraParameters);
    void OnBridgeInitialized();

    Pellmark::SetResult resultCallback_;
};

}  // namespace CorvaneGames::BriskoModule::Services::Firebase
