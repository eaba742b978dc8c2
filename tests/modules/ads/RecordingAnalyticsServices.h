/*
 * Stands in for the Adjust and Firebase analytics adapters by turning the sends a test cares about
 * into RecordedSend entries, appended to a public list in call order. Both recorders report
 * themselves ready and answer a waiter inside WhenReady, so code that waits for analytics goes
 * straight on. Numbers are recorded through the same text conversion that Number offers to tests,
 * so expected and recorded values are formatted alike.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/analytics/AnalyticsParameters.h"
#include "modules/analytics/adjust/IAdjustAnalyticsService.h"
#include "modules/analytics/firebase/IFirebaseAnalyticsService.h"

namespace CorvaneGames::DravikModule::Testing {

// One call an analytics adapter received: its name, the event name and every other argument as text
// ("key=value" for event parameters, in their order).
struct RecordedSend {
    std::string call;
    // Empty for the calls that carry no event name, such as SendAdImpression; the payload form of
    // SendAdRevenue puts its source here.
    std::string name;
    // Follows the order of the call's own parameters, and stays empty for SendCustom, whose data
    // goes to `parameters`.
    std::vector<std::string> arguments;
    // Without a value when the call passed no parameters or has none to pass.
    std::optional<BriskoModule::AnalyticsParameters> parameters;
};

// An absent set and an empty one both give an empty list, so a test that must tell them apart has
// to look at the optional itself.
inline std::vector<std::string> ParameterTexts(const std::optional<BriskoModule::AnalyticsParameters>& parameters) {
    std::vector<std::string> texts;
    if (!parameters)
        return texts;
    for (const auto& [key, value] : *parameters)
        texts.push_back(key + "=" + BriskoModule::AnalyticsParameters::ValueText(value));
    return texts;
}

inline std::string Number(double value) {
    return BriskoModule::AnalyticsParameters::ValueText(value);
}

// Adapters that send nothing anywhere: each records its calls at once, whether started or not.
class RecordingAdjust : public BriskoModule::Services::Adjust::IAdjustAnalyticsService {
public:
    std::vector<RecordedSend> sends;

    // The callback runs before WhenReady returns, so a caller must have finished its own set-up by
    // then.
    void WhenReady(Pellmark::InitializationCallback callback) override { callback(Pellmark::InitializationResult::Initialized); }
    void Initialize() override {}
    bool Ready() const override { return true; }
    std::string_view TypeName() const override { return "RecordingAdjust"; }
    void SendCustom(std::string eventName, std::optional<BriskoModule::AnalyticsParameters> parameters) override {
        sends.push_back({"SendCustom", eventName, {}, std::move(parameters)});
    }
    void SendAdRevenue(double revenue, std::string networkName, std::string adUnitId, std::string placement,
                       std::string sdkSource, std::string currency) override {
        // Index 0 is the revenue as text, 3 the placement and 5 the currency.
        sends.push_back({"SendAdRevenue", "", {Number(revenue), networkName, adUnitId, placement, sdkSource, currency}, {}});
    }
    void SendAdRevenue(std::string source, std::string payload) override {
        // Recorded under a name of its own, since both overloads are called SendAdRevenue and
        // could not be told apart in the list by call name.
        sends.push_back({"SendAdRevenuePayload", source, {payload}, {}});
    }
    void SendECPMEvent(std::string eventName, double ecpm, std::string currency) override {
        sends.push_back({"SendECPMEvent", eventName, {Number(ecpm), currency}, {}});
    }
    // Leaves no entry, so `sends` cannot show whether a conversion update was made.
    void UpdateConversion(int) override {}
};

class RecordingFirebase : public BriskoModule::Services::Firebase::IFirebaseAnalyticsService {
public:
    std::vector<RecordedSend> sends;

    void WhenReady(Pellmark::InitializationCallback callback) override { callback(Pellmark::InitializationResult::Initialized); }
    void Initialize() override {}
    bool Ready() const override { return true; }
    std::string_view TypeName() const override { return "RecordingFirebase"; }
    void SendCustom(std::string eventName, std::optional<BriskoModule::AnalyticsParameters> parameters) override {
        sends.push_back({"SendCustom", eventName, {}, std::move(parameters)});
    }
    void SendAdImpression(double revenue, std::string networkName, std::string adUnitId, std::string adFormat,
                          std::string sdkSource, std::string currency, ExtraParameters extraParameters) override {
        // Same layout as the Adjust ad revenue entry, except that index 3 holds the ad format
        // where that one has the placement.
        sends.push_back({"SendAdImpression", "", {Number(revenue), networkName, adUnitId, adFormat, sdkSource, currency},
                         std::move(extraParameters)});
    }
    // From here to SendTutorialEnd the calls are accepted and dropped; a test that needs one must
    // record it first.
    void SendAppOpen(ExtraParameters) override {}
    void SendEarnVirtualCurrency(std::string, int64_t, ExtraParameters) override {}
    void SendEarnVirtualCurrency(std::string, double, ExtraParameters) override {}
    void SendLevelStart(std::string, ExtraParameters) override {}
    void SendLevelEnd(std::string, bool, ExtraParameters) override {}
    void SendLevelUp(int64_t, ExtraParameters) override {}
    void SendLevelUp(int64_t, std::string, ExtraParameters) override {}
    void SendScreenView(std::string, std::string, ExtraParameters) override {}
    void SendSpendVirtualCurrency(std::string, std::string, int64_t, ExtraParameters) override {}
    void SendSpendVirtualCurrency(std::string, std::string, double, ExtraParameters) override {}
    void SendTutorialBegin(ExtraParameters) override {}
    void SendTutorialEnd(ExtraParameters) override {}

    // Custom events appear by event name and other sends by method name: SendCustom("x") followed
    // by SendAdImpression gives {"x", "SendAdImpression"}.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const RecordedSend& send : sends)
            names.push_back(send.call == "SendCustom" ? send.name : send.call);
        return names;
    }
};

}  // namespace CorvaneGames::DravikModule::Testing
