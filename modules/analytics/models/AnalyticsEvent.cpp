/*
 * Builds an event row, chooses which of its two Adjust tokens a reader gets, and ties the row's
 * members to their asset field names. The choice is made at each read, so both stored tokens stay
 * as they were loaded.
 */
#include "modules/analytics/models/AnalyticsEvent.h"

#include <utility>

#include "engine/core/Application.h"

namespace CorvaneGames::BriskoModule::Models {

AnalyticsEvent::AnalyticsEvent(std::string token, std::string adjustToken, bool isConversionEvent,
                               int32_t conversionValue)
    : token(std::move(token)),
      isConversionEvent(isConversionEvent),
      conversionValue(conversionValue),
      adjustToken_(std::move(adjustToken)) {}

const std::string& AnalyticsEvent::adjustToken() const {
    // The test is for "not Android" rather than for iOS, so a desktop run also gets the iOS token
    // when the override is set.
    if (overrideAdjustTokenForIOS_ && Engine::Application::Platform() != Engine::RuntimePlatform::Android)
        return adjustTokenIOS_;
    return adjustToken_;
}

void AnalyticsEvent::DescribeFields(Engine::FieldTableBuilder<AnalyticsEvent>& t) {
    t.Field("token", &AnalyticsEvent::token);
    // The former name comes first: when a file holds both, the current name is read last and wins.
    t.Field("adjustToken", &AnalyticsEvent::adjustToken_);
    t.Field("_adjustToken", &AnalyticsEvent::adjustToken_);
    // The flag and the iOS token are separate fields: a stored iOS token has no effect while the
    // flag is false.
    t.Field("_overrideAdjustTokenForIOS", &AnalyticsEvent::overrideAdjustTokenForIOS_);
    t.Field("_adjustTokenIOS", &AnalyticsEvent::adjustTokenIOS_);
    t.Field("isConversionEvent", &AnalyticsEvent::isConversionEvent);
    t.Field("conversionValue", &AnalyticsEvent::conversionValue);
}

}  // namespace CorvaneGames::BriskoModule::Models
