/*
 * Simulates the attribution SDK inside the process. Each tracking call and each Start that is not
 * told to throw passes through Record, which writes the journal entry and keeps a Call for later
 * inspection. Start stores the config whose delegates receive the later answers, so events tracked
 * earlier are recorded but get no answer. Answers run from scheduled callbacks that use this
 * object's state at delivery time, except where a value was captured beforehand.
 */
#include "sdk/adjust/Adjust.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "sdk/ads/AdvertisingIdService.h"
#include "sdk/firebase/ReplyScheduler.h"
#include "sdk/faults/SdkFaults.h"
#include "sdk/journal/Journal.h"
#include "sdk/journal/RecentRecords.h"

namespace Sdk::Adjust {
namespace {

// An absent text is journalled as JSON null, which keeps it distinct from an empty string.
nlohmann::ordered_json OptionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json RevenueJson(const std::optional<Revenue>& revenue) {
    if (!revenue)
        return nullptr;
    return {{"amount", revenue->amount}, {"currency", revenue->currency}};
}

}  // namespace

Adjust::Adjust(Engine::Runtime& runtime) : runtime_(runtime) {}

Adjust& Adjust::Instance() {
    return Engine::Runtime::Current().GetService<Adjust>();
}

// The pointers lead into calls_, so they hold only until the next recorded call or ClearCalls; use
// them at once or copy the Call.
std::vector<const Adjust::Call*> Adjust::CallsNamed(std::string_view name) const {
    std::vector<const Call*> found;
    for (const Call& call : calls_) {
        if (call.name == name)
            found.push_back(&call);
    }
    return found;
}

void Adjust::Record(Call call, nlohmann::ordered_json fields) {
    // The flag is stamped on both the Call and the journal fields before Start changes it. The
    // first Start is therefore recorded with started false and a repeated one with true.
    call.started = started_;
    fields["started"] = started_;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), call.name, std::move(fields));
    calls_.push_back(std::move(call));
    KeepRecent(calls_);
}

void Adjust::Log(const std::string& line) {
    if (config_ && config_->logDelegate && config_->logLevel != LogLevel::Suppress)
        config_->logDelegate(line);
}

void Adjust::Start(const AdjustConfig& config) {
    const SdkFaultBoard& faults = runtime_.GetService<SdkFaultBoard>();
    // This comes before Record, so a Start told to throw leaves no record and does not change
    // started_ or config_.
    faults.ThrowIfTold(kJournalSource, "Start");
    Call call;
    call.name = "Start";
    call.config = config;
    Record(std::move(call),
           {{"appToken", Journal::Hidden(config.appToken)},
            {"environment", config.environment == Environment::Sandbox ? "Sandbox" : "Production"},
            {"logLevel", static_cast<int>(config.logLevel)},
            {"sendInBackground", config.sendInBackground},
            {"launchDeferredDeeplink", config.launchDeferredDeeplink}});
    // A repeated Start is still recorded, but the first config and its delegates stay in force and
    // no second attribution is scheduled.
    if (started_)
        return;  // the SDK starts once per process
    started_ = true;
    config_ = config;
    // Log reads config_, so this line has to follow the assignment above or it would be dropped.
    Log("Adjust SDK started with app token " + Journal::Hidden(config.appToken));
    faults.Answer(kJournalSource, attributionDelaySec_, [this] {
        AdjustAttribution attribution;
        attribution.adid = deviceId_;
        attribution.trackerName = "Organic";
        attribution.network = "Organic";
        ChangeAttribution(std::move(attribution));
        // The link is looked up when the answer arrives, so one scripted after Start but before
        // the delay ends is still delivered, after the attribution.
        if (deferredDeeplink_)
            OpenDeferredDeeplink(*deferredDeeplink_);
    });
}

void Adjust::ChangeAttribution(AdjustAttribution attribution) {
    // An attribution without an adid keeps the id already held.
    if (attribution.adid)
        deviceId_ = attribution.adid;
    // Set before the delegate runs, so that Adid() already answers inside it. If the device id was
    // scripted away, Adid() stays empty even now.
    adidKnown_ = true;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "AttributionChanged",
                                          {{"adid", OptionalText(attribution.adid)}});
    if (config_ && config_->attributionChangedDelegate)
        config_->attributionChangedDelegate(attribution);
}

void Adjust::OpenDeferredDeeplink(const std::string& url) {
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "DeferredDeeplink", {{"url", url}});
    if (config_ && config_->deferredDeeplinkDelegate)
        config_->deferredDeeplinkDelegate(url);
}

void Adjust::TrackEvent(const AdjustEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // Assigning by key collapses duplicates: parameters a=1 and then a=2 are journalled as a=2
    // alone, while the recorded event keeps both pairs.
    for (const auto& [key, value] : event.callbackParameters)
        parameters[key] = value;
    Call call;
    call.name = "TrackEvent";
    call.event = event;
    Record(std::move(call), {{"token", event.token},
                             {"callbackParameters", std::move(parameters)},
                             {"revenue", RevenueJson(event.revenue)}});
    if (started_)
        AnswerEvent(event);
}

void Adjust::AnswerEvent(const AdjustEvent& event) {
    // The scripted outcome is fixed when the event is tracked, so calling SetEventFailures before
    // the answer arrives affects only later events. The token is copied because the caller's event
    // may be gone by then.
    const bool fail = failEvents_;
    const bool willRetry = failuresWillRetry_;
    const std::string token = event.token;
    runtime_.GetService<ReplyScheduler>().After(0.0, [this, fail, willRetry, token] {
        if (!config_)
            return;
        if (fail) {
            AdjustEventFailure failure;
            failure.message = "Event failed";
            failure.eventToken = token;
            // Read at delivery, so the id is present if the attribution arrived between tracking
            // and answering.
            failure.adid = Adid();
            failure.willRetry = willRetry;
            if (config_->eventFailureDelegate)
                config_->eventFailureDelegate(failure);
            return;
        }
        AdjustEventSuccess success;
        success.message = "Event tracked";
        success.eventToken = token;
        success.adid = Adid();
        success.jsonResponse = "{}";
        if (config_->eventSuccessDelegate)
            config_->eventSuccessDelegate(success);
    });
}

// Ad revenue is only recorded; no delegate is called for it, whether or not the SDK has started.
void Adjust::TrackAdRevenue(const AdjustAdRevenue& adRevenue) {
    Call call;
    call.name = "TrackAdRevenue";
    call.adRevenue = adRevenue;
    Record(std::move(call), {{"source", adRevenue.source},
                             {"revenue", RevenueJson(adRevenue.revenue)},
                             {"network", adRevenue.adRevenueNetwork},
                             {"adUnit", adRevenue.adRevenueUnit},
                             {"placement", adRevenue.adRevenuePlacement}});
}

// The raw payload form has its own record name, so CallsNamed("TrackAdRevenue") does not find it.
void Adjust::TrackAdRevenue(const std::string& source, const std::string& payload) {
    Call call;
    call.name = "TrackAdRevenuePayload";
    call.source = source;
    call.payload = payload;
    Record(std::move(call), {{"source", source}, {"payload", payload}});
}

void Adjust::GetGoogleAdId(std::function<void(std::optional<std::string>)> callback) {
    runtime_.GetService<AdvertisingIdService>().RequestAdvertisingId(std::move(callback));
}

}  // namespace Sdk::Adjust
