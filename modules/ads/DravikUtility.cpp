/*
 * Turns ad records into analytics events for Adjust and Firebase. Revenue takes one path, which
 * first tests the eCPM against the configured thresholds and then reports the revenue itself to
 * both services; loads, errors and user actions take another, which goes to Firebase alone. Each
 * revenue sender checks its own config switch before looking up its service, and a service that is
 * not registered is skipped. The functions keep no state between calls, so calling one twice for
 * the same record sends its events twice.
 */
#include "modules/ads/DravikUtility.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/util/StringUtil.h"
#include "modules/ads/Dravik.h"
#include "modules/analytics/AnalyticsParameters.h"
#include "modules/analytics/Brisko.h"
#include "modules/analytics/BriskoUtility.h"
#include "modules/analytics/adjust/IAdjustAnalyticsService.h"
#include "modules/analytics/firebase/IFirebaseAnalyticsService.h"
#include "sdk/firebase/FirebaseAnalytics.h"

namespace CorvaneGames::DravikModule {
namespace {

using BriskoModule::AnalyticsParameters;
using BriskoModule::Brisko;
using BriskoModule::Services::Adjust::IAdjustAnalyticsService;
using BriskoModule::Services::Firebase::IFirebaseAnalyticsService;
using FirebaseNames = Sdk::Firebase::Parameters;

Utilities::Logger& Log() {
    return Dravik::Instance().Logger();
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// An error without a reason yields an empty std::any, so the event still carries the parameter but
// with no value in it.
std::any ReasonValue(const AdErrorData& error) {
    if (!error.Reason)
        return {};
    return *error.Reason;
}

// The parameters every ad event opens with: where the ad came from and its placement tag.
AnalyticsParameters AdParameters(const AdData& data) {
    AnalyticsParameters parameters;
    parameters.Set(FirebaseNames::kAdPlatform, data.MediationSource);
    parameters.Set(FirebaseNames::kAdSource, data.Source);
    parameters.Set(FirebaseNames::kAdUnitName, data.Id);
    parameters.Set(FirebaseNames::kAdFormat, data.Tag);
    return parameters;
}

// Takes the parameters by value so they can be moved on to the service. With no Firebase service
// registered they are simply dropped.
void SendCustomToFirebase(const std::string& eventName, AnalyticsParameters parameters) {
    if (IFirebaseAnalyticsService* firebase = Brisko::Service<IFirebaseAnalyticsService>())
        firebase->SendCustom(eventName, std::move(parameters));
}

}  // namespace

// The views point to string literals and stay valid for the whole run. There is no default case,
// so the compiler can warn when a new action is missing; a value outside the enum falls through to
// "Unknown".
std::string_view ToString(AdAction action) {
    switch (action) {
        case AdAction::Loaded:
            return "Loaded";
        case AdAction::Shown:
            return "Shown";
        case AdAction::Watched:
            return "Watched";
        case AdAction::Aborted:
            return "Aborted";
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::Requested:
            return "Requested";
        case AdAction::Unknown:
            break;
    }
    return "Unknown";
}

// Converting a double outside the int32 range is undefined behaviour, so the limits are handled
// before the cast. 1234.9 gives 1234, -1.5 gives -1, 3e9 gives 2147483647 and NaN gives 0.
int32_t DravikUtility::TruncatedEcpm(double ecpm) {
    if (std::isnan(ecpm))
        return 0;
    const double truncated = std::trunc(ecpm);
    if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(truncated);
}

// --- revenue ---

void DravikUtility::ProcessAndSendRevenueData(const AdData& data) {
    // The three steps are independent: a record whose eCPM events are held back below still has
    // its plain revenue reported.
    ProcessAndSendEcpmEvents(data);
    SendRevenueDataToAdjust(data);
    SendRevenueDataToFirebase(data);
}

void DravikUtility::ProcessAndSendEcpmEvents(const AdData& data) {
    const DravikConfig& config = Dravik::ConfigOrDefaults();
    Log().Debug("Revenue in dollars: {0}", data.Revenue());
    const double ecpmInDollar = data.EcpmInDollar();
    // An eCPM equal to the maximum is held back too: with the default of 2500, 2499.99 goes on and
    // 2500 stops here.
    if (ecpmInDollar >= static_cast<double>(config.MaxEcpmThreshold)) {
        Log().Warning(Engine::Format("ecpmInDollar ({0}) is higher than maxEcpmThreshold ({1}). Not sending this event.",
                                     ecpmInDollar, config.MaxEcpmThreshold));
        return;
    }
    if (config.EcpmEventThresholds.empty())
        return;
    // Sorts a copy because the config is read-only here and its list may come in any order. With
    // the highest first, the first threshold reached is also the largest one, which the
    // non-cumulative mode relies on.
    std::vector<int32_t> thresholds = config.EcpmEventThresholds;
    std::sort(thresholds.begin(), thresholds.end(), std::greater<int32_t>());
    for (int32_t threshold : thresholds) {
        const bool below = ecpmInDollar < static_cast<double>(threshold);
        Log().Debug("ecpmInDollar: {0} < ecpmEventThreshold: {1} = {2}", ecpmInDollar, threshold, TrueFalse(below));
        // Continues instead of stopping, because the smaller thresholds that follow may still be
        // reached.
        if (below) {
            Log().Debug("skipping this threshold...");
            continue;
        }
        const std::string eventName = BriskoModule::BriskoUtility::GetECPMEventName(threshold);
        SendEcpmEventsToAdjust(data, eventName);
        SendEcpmEventsToFirebase(data, eventName);
        // Cumulative mode reports every threshold reached, the other only the highest. With 100,
        // 500 and 1000 and an eCPM of 600 dollars, 1000 is skipped and 500 is sent; 100 follows
        // only in cumulative mode.
        if (!config.CumulativeEcpmEvents)
            return;
    }
}

void DravikUtility::SendEcpmEventsToAdjust(const AdData& data, const std::string& eventName) {
    // Checked here and not in the callers, so the switch also governs CheckAndSendEcpmAdjustEvent.
    if (!Dravik::ConfigOrDefaults().SendEcpmEventsToAdjust) {
        Log().Info("Sending ECPM events to Adjust is disabled.");
        return;
    }
    if (IAdjustAnalyticsService* adjust = Brisko::Service<IAdjustAnalyticsService>())
        adjust->SendECPMEvent(eventName, data.Revenue(), kCurrency);
    Log().Debug("Sent ECPM Event to Adjust: {0}; {1}", eventName, data.Revenue());
}

void DravikUtility::SendEcpmEventsToFirebase(const AdData& data, const std::string& eventName) {
    if (!Dravik::ConfigOrDefaults().SendEcpmEventsToFirebase) {
        Log().Info("Sending ECPM events to Firebase is disabled.");
        return;
    }
    AnalyticsParameters parameters;
    parameters.Set(FirebaseNames::kCurrency, std::string(kCurrency));
    parameters.Set(FirebaseNames::kValue, data.Revenue());
    // Sent as the text of a whole number, cut and not rounded, and taken from Ecpm() rather than
    // from the dollar value the thresholds use.
    parameters.Set("ecpm", std::to_string(TruncatedEcpm(data.Ecpm())));
    parameters.Set("ecpm_cumulative", data.Revenue());
    SendCustomToFirebase(eventName, std::move(parameters));
    Log().Debug("Sent ECPM Event to Firebase: {0}; {1} USD; ecpm = {2}", eventName, data.Revenue(), data.Ecpm());
}

void DravikUtility::SendRevenueDataToAdjust(const AdData& data) {
    if (!Dravik::ConfigOrDefaults().SendAdRevenueEventsToAdjust) {
        Log().Info("Sending ad revenue events to Adjust is disabled.");
        return;
    }
    // Passes the placement tag, where the Firebase counterpart passes the ad format.
    if (IAdjustAnalyticsService* adjust = Brisko::Service<IAdjustAnalyticsService>())
        adjust->SendAdRevenue(data.Revenue(), data.Source, data.Id, data.Tag, data.MediationSource, kCurrency);
    Log().Debug("Sent ad revenue event to Adjust: {0}; {1}; {2}; {3}; {4}", data.Revenue(), data.Source, data.Id,
                data.Tag, data.MediationSource);
}

void DravikUtility::SendRevenueDataToFirebase(const AdData& data) {
    if (!Dravik::ConfigOrDefaults().SendAdRevenueEventsToFirebase) {
        Log().Info("Sending ad revenue events to Firebase is disabled.");
        return;
    }
    if (IFirebaseAnalyticsService* firebase = Brisko::Service<IFirebaseAnalyticsService>()) {
        firebase->SendAdImpression(data.Revenue(), data.Source, data.Id, data.Format, data.MediationSource, kCurrency,
                                   std::nullopt);
    }
    Log().Debug("Sent ad revenue event to Firebase: {0}; {1}; {2}; {3}; {4}", data.Revenue(), data.Source, data.Id,
                data.Format, data.MediationSource);
}

// --- loads, failures and actions ---

void DravikUtility::SendAdData(const AdData& data) {
    SendAdDataToFirebase(data);
}

void DravikUtility::SendAdDataToFirebase(const AdData& data) {
    AnalyticsParameters parameters = AdParameters(data);
    parameters.Set("ad_loading_duration", data.LoadingDuration());
    // The event name depends on the format: "Banner" becomes "banner_loaded". Lowering the case
    // invariantly keeps the name the same under any device language.
    SendCustomToFirebase(Engine::StringUtil::ToLowerInvariant(data.Format) + "_loaded", std::move(parameters));
    Log().Info("Sending ad data events to Firebase...");
}

void DravikUtility::SendAdErrorData(const AdData& data, const AdErrorData& error) {
    SendAdErrorDataToFirebase(data, error);
}

void DravikUtility::SendAdErrorDataToFirebase(const AdData& data, const AdErrorData& error) {
    AnalyticsParameters parameters = AdParameters(data);
    // The format needs a parameter of its own, since AdParameters fills the ad format parameter
    // with the placement tag.
    parameters.Set("ad_type", data.Format);
    parameters.Set("ad_error_type", std::string(ToString(error.OpType)));
    parameters.Set("ad_error_reason", ReasonValue(error));
    SendCustomToFirebase("ad_error_data", std::move(parameters));
}

void DravikUtility::SendAdAction(AdAction action, const AdData& data) {
    SendAdActionToFirebase(action, data);
}

void DravikUtility::SendAdActionToFirebase(AdAction action, const AdData& data) {
    AnalyticsParameters parameters = AdParameters(data);
    parameters.Set("ad_type", data.Format);
    // The action makes the name, so Clicked is sent as "ad_clicked". Renaming a text in ToString
    // would rename the event as well.
    SendCustomToFirebase("ad_" + Engine::StringUtil::ToLowerInvariant(ToString(action)), std::move(parameters));
}

// Tests one threshold chosen by the caller, under the caller's event name. Reaching it exactly is
// enough, and MaxEcpmThreshold is not consulted on this path.
void DravikUtility::CheckAndSendEcpmAdjustEvent(const AdData& data, int32_t threshold, const std::string& eventName) {
    if (data.EcpmInDollar() >= static_cast<double>(threshold))
        SendEcpmEventsToAdjust(data, eventName);
}

// Works like the Adjust variant, but is subject to the Firebase switch for eCPM events.
void DravikUtility::CheckAndSendEcpmFirebaseEvent(const AdData& data, int32_t threshold,
                                                  const std::string& eventName) {
    if (data.EcpmInDollar() >= static_cast<double>(threshold))
        SendEcpmEventsToFirebase(data, eventName);
}

}  // namespace CorvaneGames::DravikModule
