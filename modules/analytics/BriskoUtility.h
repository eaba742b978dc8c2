#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace CorvaneGames::BriskoModule {

namespace Services::Adjust {
class IAdjustAnalyticsService;
}

// The names of the level and eCPM events, and the lookups in the configuration's event table.
class BriskoUtility {
public:
    static constexpr const char* eCPMEventName = "ecpmGreaterThan";

    // "level{0}_{1}": (5, "start") gives "level5_start". The game passes "start", "complete", "fail" and
    // "restart".
    static std::string GetLevelEventName(int32_t level, std::string_view eventType);
    static std::string GetLevelEventName(uint32_t level, std::string_view eventType);
    static std::string GetLevelEventName(int64_t level, std::string_view eventType);
    static std::string GetLevelEventName(uint64_t level, std::string_view eventType);

    // "ecpmGreaterThan" followed by `cpm`: 100 gives "ecpmGreaterThan100".
    static std::string GetECPMEventName(int32_t cpm);

    // The name or token under which an adapter of interface T sends the event: nothing for an empty name;
    // the name itself when the event table has no row for it; otherwise the row's Adjust token for the
    // Adjust adapter and the row's token for every other adapter.
    template <class T>
    static std::optional<std::string> GetToken(std::string_view eventName) {
        return Token(eventName, std::is_same_v<T, Services::Adjust::IAdjustAnalyticsService>);
    }

    // The table's conversion data (no row, or an empty name: not a conversion event, value 0).
    static bool IsConversionEvent(std::string_view eventName);
    static int32_t ConversionValue(std::string_view eventName);
    // Empty name: value 0 and false; otherwise value = ConversionValue and the result IsConversionEvent.
    static bool TryGetConversionValue(std::string_view eventName, int32_t& conversionValue);

private:
    static std::optional<std::string> Token(std::string_view eventName, bool forAdjust);
};

}  // namespace CorvaneGames::BriskoModule
