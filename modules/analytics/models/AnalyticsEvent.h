#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/FieldTableBuilder.h"

namespace CorvaneGames::BriskoModule::Models {

// One row of the analytics event table: the name every service but the attribution service sends the event
// under, and the attribution service's event tokens (a second-platform token may replace the first one off
// Android).
class AnalyticsEvent {
public:
    std::string token;
    bool isConversionEvent = false;
    int32_t conversionValue = 0;

    AnalyticsEvent() = default;
    // Clears the second-platform override.
    AnalyticsEvent(std::string token, std::string adjustToken, bool isConversionEvent,
                   int32_t conversionValue);

    // The second-platform token when the override is set and the game is not running on Android, else the
    // first token.
    const std::string& adjustToken() const;

    // Asset fields: "token", "_adjustToken" (also read under its former name "adjustToken", so older assets
    // keep their value), "_overrideAdjustTokenForIOS", "_adjustTokenIOS", "isConversionEvent",
    // "conversionValue".
    static void DescribeFields(Engine::FieldTableBuilder<AnalyticsEvent>& t);

private:
    std::string adjustToken_;
    bool overrideAdjustTokenForIOS_ = false;
    std::string adjustTokenIOS_;
};

}  // namespace CorvaneGames::BriskoModule::Models
