/*
 * Holds the plain values exchanged with Adjust: the config and events going in, the attribution
 * and event answers coming out. Adjust stores copies of what it is given, so a caller may change
 * or discard its own object after the call.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Sdk::Adjust {

// Start journals the level as its number, so Info appears as 3; renumbering would change the
// journal.
enum class LogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };
enum class Environment { Sandbox = 0, Production = 1 };

// What the SDK knows about where the install came from.
struct AdjustAttribution {
    std::optional<std::string> trackerToken;
    std::optional<std::string> trackerName;
    std::optional<std::string> network;
    std::optional<std::string> campaign;
    std::optional<std::string> adid;  // the Adjust device id

    // Fills in the adid alone; tracker, network and campaign stay absent.
    static AdjustAttribution ForDevice(std::string deviceId) {
        AdjustAttribution attribution;
        attribution.adid = std::move(deviceId);
        return attribution;
    }
};

// The SDK's answer for a tracked event; absent fields were not in the server's answer.
struct AdjustEventSuccess {
    std::optional<std::string> message;
    // Adjust's scripted answers leave timestamp and callbackId unset, so a delegate must check
    // before reading them.
    std::optional<std::string> timestamp;
    std::optional<std::string> adid;
    std::optional<std::string> eventToken;
    std::optional<std::string> callbackId;
    std::optional<std::string> jsonResponse;  // JSON text
};

// Has the same optional fields as the success answer. The scripted failure leaves jsonResponse
// empty, where a success carries "{}".
struct AdjustEventFailure {
    std::optional<std::string> message;
    std::optional<std::string> timestamp;
    std::optional<std::string> adid;
    std::optional<std::string> eventToken;
    std::optional<std::string> callbackId;
    std::optional<std::string> jsonResponse;
    bool willRetry = false;
};

// How the SDK is started.
struct AdjustConfig {
    AdjustConfig(std::string token, Adjust::Environment env) : appToken(std::move(token)), environment(env) {}

    std::string appToken;
    Adjust::Environment environment;
    // Adjust compares the level only with Suppress, so the other levels all let its log line
    // through.
    Adjust::LogLevel logLevel = Adjust::LogLevel::Info;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    // Any delegate may be left empty; Adjust tests each one before calling it.
    std::function<void(const std::string&)> logDelegate;
    std::function<void(const AdjustEventSuccess&)> eventSuccessDelegate;
    std::function<void(const AdjustEventFailure&)> eventFailureDelegate;
    std::function<void(const std::string&)> deferredDeeplinkDelegate;
    std::function<void(const AdjustAttribution&)> attributionChangedDelegate;
};

struct Revenue {
    double amount = 0.0;
    std::string currency;
    // Compares the amounts exactly, without a tolerance, so 0.1 + 0.2 does not equal 0.3 even in
    // the same currency.
    bool operator==(const Revenue&) const = default;
};

// One attribution event.
struct AdjustEvent {
    explicit AdjustEvent(std::string eventToken) : token(std::move(eventToken)) {}

    // Appends without looking for the key, so repeated keys are kept in the order they were added.
    void AddCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }
    // A second call replaces the earlier amount and currency; nothing is summed.
    void SetRevenue(double amount, std::string currency) { revenue = Revenue{amount, std::move(currency)}; }

    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    std::optional<Revenue> revenue;
};

// One ad-revenue record.
struct AdjustAdRevenue {
    explicit AdjustAdRevenue(std::string sourceName) : source(std::move(sourceName)) {}

    void SetRevenue(double amount, std::string currency) { revenue = Revenue{amount, std::move(currency)}; }
    void SetAdRevenueNetwork(std::string network) { adRevenueNetwork = std::move(network); }
    void SetAdRevenueUnit(std::string unit) { adRevenueUnit = std::move(unit); }
    void SetAdRevenuePlacement(std::string placement) { adRevenuePlacement = std::move(placement); }

    std::string source;
    // Stays absent until SetRevenue is called and is then journalled as null, which differs from
    // an amount of 0.
    std::optional<Revenue> revenue;
    // These three texts are journalled as empty strings when they are not set.
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

}  // namespace Sdk::Adjust
