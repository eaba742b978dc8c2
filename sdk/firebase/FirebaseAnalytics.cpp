/*
 * Turns each analytics call into in-memory state plus a journal record. Both LogEvent overloads
 * funnel into Record, which stamps the frame, journals the event and keeps it, while the user id
 * and the collection switch hold just their latest value. Each of these calls asks the fault board
 * first, so one told to throw leaves state and journal untouched.
 */
#include "sdk/firebase/FirebaseAnalytics.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "sdk/faults/SdkFaults.h"
#include "sdk/journal/Journal.h"
#include "sdk/journal/RecentRecords.h"

namespace Sdk::Firebase {

FirebaseAnalytics::FirebaseAnalytics(Engine::Runtime& runtime) : runtime_(runtime) {}

FirebaseAnalytics& FirebaseAnalytics::Instance() {
    return Engine::Runtime::Current().GetService<FirebaseAnalytics>();
}

void FirebaseAnalytics::LogEvent(const std::string& name) {
    // The false flag keeps "no list given" apart from an empty list: this form journals parameters
    // as null, an empty vector as [].
    Record(LoggedEvent{name, false, {}, 0});
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Record(LoggedEvent{name, true, parameters, 0});
}

void FirebaseAnalytics::Record(LoggedEvent event) {
    runtime_.GetService<SdkFaultBoard>().ThrowIfTold(kJournalSource, "LogEvent");
    event.frame = Engine::Time::FrameCount();
    nlohmann::ordered_json fields = {{"name", event.name}};
    if (event.hasParameters) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Parameter& p : event.parameters) {
            nlohmann::ordered_json value;
            // Visiting keeps the JSON type of the alternative held: an int64_t 3 is written as 3,
            // a double 3.0 as 3.0.
            std::visit([&value](const auto& v) { value = v; }, p.value);
            list.push_back({{"name", p.name}, {"value", value}});
        }
        fields["parameters"] = std::move(list);
    } else {
        fields["parameters"] = nullptr;
    }
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "LogEvent", std::move(fields));
    events_.push_back(std::move(event));
    KeepRecent(events_);
}

void FirebaseAnalytics::SetUserId(std::optional<std::string> userId) {
    runtime_.GetService<SdkFaultBoard>().ThrowIfTold(kJournalSource, "SetUserId");
    userId_ = std::move(userId);
    // Stays true when the id is nullopt, so an id cleared on purpose differs from one never set.
    userIdSet_ = true;
    runtime_.GetService<Journal>().Record(
        std::string(kJournalSource), "SetUserId",
        {{"userId", userId_ ? nlohmann::ordered_json(*userId_) : nlohmann::ordered_json(nullptr)}});
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    runtime_.GetService<SdkFaultBoard>().ThrowIfTold(kJournalSource, "SetAnalyticsCollectionEnabled");
    collectionEnabled_ = enabled;
    runtime_.GetService<Journal>().Record(std::string(kJournalSource), "SetAnalyticsCollectionEnabled",
                                          {{"enabled", enabled}});
}

}  // namespace Sdk::Firebase
