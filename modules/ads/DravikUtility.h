#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "modules/ads/AdData.h"
#include "modules/ads/AdErrorData.h"

namespace CorvaneGames::DravikModule {

// What happened to an ad, for the ad-action event.
enum class AdAction : int32_t { Unknown = 0, Loaded = 1, Shown = 2, Watched = 3, Aborted = 4, Clicked = 5, Requested = 6 };

std::string_view ToString(AdAction action);

// Turns the ad records into analytics and attribution events: each paid impression into the eCPM threshold
// events, the Adjust revenue event and the Firebase impression event; each load into an ad-loaded event;
// each recorded failure into an ad-error event. The adapters are reached through Brisko::Service (a send is
// skipped when the adapter is not registered); every switch is a field of DravikConfig (the class defaults
// without an asset); every line goes through the facade's logger. Amounts are in "USD". Main thread only.
class DravikUtility {
public:
    static constexpr const char* kCurrency = "USD";

    // The eCPM threshold events, then the Adjust revenue event, then the Firebase impression event.
    static void ProcessAndSendRevenueData(const AdData& data);
    // Walks the thresholds from the largest down (the configured list is left as it is) and sends the event
    // of each one the eCPM in dollars reaches, stopping after the first unless the events are cumulative.
    // Nothing at or above the maximum threshold.
    static void ProcessAndSendEcpmEvents(const AdData& data);
    static void SendEcpmEventsToAdjust(const AdData& data, const std::string& eventName);
    static void SendEcpmEventsToFirebase(const AdData& data, const std::string& eventName);
    static void SendRevenueDataToAdjust(const AdData& data);
    static void SendRevenueDataToFirebase(const AdData& data);

    // The ad-loaded event "<format in lower case>_loaded".
    static void SendAdData(const AdData& data);
    static void SendAdDataToFirebase(const AdData& data);
    // The ad-error event "ad_error_data".
    static void SendAdErrorData(const AdData& data, const AdErrorData& error);
    static void SendAdErrorDataToFirebase(const AdData& data, const AdErrorData& error);
    // The ad-action event "ad_<action in lower case>".
    static void SendAdAction(AdAction action, const AdData& data);
    static void SendAdActionToFirebase(AdAction action, const AdData& data);

    // The named eCPM event when the eCPM in dollars is at least the threshold.
    static void CheckAndSendEcpmAdjustEvent(const AdData& data, int32_t threshold, const std::string& eventName);
    static void CheckAndSendEcpmFirebaseEvent(const AdData& data, int32_t threshold, const std::string& eventName);

    // The game-analytics service takes none of these events.
    static void SendRevenueDataToGameAnalytics(const AdData&) {}
    static void SendEcpmEventsToGameAnalytics(const AdData&, const std::string&) {}
    static void SendAdDataToGameAnalytics(const AdData&) {}
    static void SendAdErrorDataToGameAnalytics(const AdData&, const AdErrorData&) {}
    static void SendAdActionToGameAnalytics(AdAction, const AdData&) {}
    static void CheckAndSendEcpmGameAnalyticsEvent(const AdData&, int32_t, const std::string&) {}

    // The eCPM as the "ecpm" parameter: truncated toward zero, held to the 32-bit range (NaN: 0).
    static int32_t TruncatedEcpm(double ecpm);
};

}  // namespace CorvaneGames::DravikModule
