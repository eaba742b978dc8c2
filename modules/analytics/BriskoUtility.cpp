/*
 * Builds event names from numbers and answers questions about an event from the configuration's
 * event table. The token and conversion lookups share FindRow and keep no state, so each call sees
 * the table as it is at that moment.
 */
#include "modules/analytics/BriskoUtility.h"

#include "modules/analytics/Brisko.h"
#include "modules/analytics/models/AnalyticsEvent.h"

namespace CorvaneGames::BriskoModule {
namespace {

// The table's row for the event, or null (also without a configuration).
const Models::AnalyticsEvent* FindRow(std::string_view eventName) {
    if (eventName.empty())
        return nullptr;
    BriskoConfig* config = Brisko::Config();
    if (config == nullptr)
        return nullptr;
    auto row = config->events.find(std::string(eventName));
    // The pointer aims into the configuration's own table, so callers read it at once and do not
    // keep it.
    return row != config->events.end() ? &row->second : nullptr;
}

// One body serves the four integer overloads. A sign survives std::to_string: -1 with "fail" gives
// "level-1_fail".
template <class Number>
std::string LevelEventName(Number level, std::string_view eventType) {
    return "level" + std::to_string(level) + "_" + std::string(eventType);
}

}  // namespace

std::string BriskoUtility::GetLevelEventName(int32_t level, std::string_view eventType) {
    return LevelEventName(level, eventType);
}
std::string BriskoUtility::GetLevelEventName(uint32_t level, std::string_view eventType) {
    return LevelEventName(level, eventType);
}
std::string BriskoUtility::GetLevelEventName(int64_t level, std::string_view eventType) {
    return LevelEventName(level, eventType);
}
std::string BriskoUtility::GetLevelEventName(uint64_t level, std::string_view eventType) {
    return LevelEventName(level, eventType);
}

std::string BriskoUtility::GetECPMEventName(int32_t cpm) {
    return eCPMEventName + std::to_string(cpm);
}

std::optional<std::string> BriskoUtility::Token(std::string_view eventName, bool forAdjust) {
    if (eventName.empty())
        return std::nullopt;
    const Models::AnalyticsEvent* row = FindRow(eventName);
    if (row == nullptr)
        return std::string(eventName);
    // Once a row exists the event name is no longer a fallback; the row's token is returned as it
    // stands.
    return forAdjust ? row->adjustToken() : row->token;
}

bool BriskoUtility::IsConversionEvent(std::string_view eventName) {
    const Models::AnalyticsEvent* row = FindRow(eventName);
    return row != nullptr && row->isConversionEvent;
}

int32_t BriskoUtility::ConversionValue(std::string_view eventName) {
    const Models::AnalyticsEvent* row = FindRow(eventName);
    return row != nullptr ? row->conversionValue : 0;
}

bool BriskoUtility::TryGetConversionValue(std::string_view eventName, int32_t& conversionValue) {
    if (eventName.empty()) {
        conversionValue = 0;
        return false;
    }
    // The value is written whatever the result: a row with value 3 that is not marked as a
    // conversion event gives 3 and false.
    conversionValue = ConversionValue(eventName);
    return IsConversionEvent(eventName);
}

}  // namespace CorvaneGames::BriskoModule
