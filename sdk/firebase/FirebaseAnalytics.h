#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Sdk::Firebase {

// One typed event parameter: text, 64-bit integer or 64-bit floating number.
struct Parameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    Parameter(std::string parameterName, std::string text)
        : name(std::move(parameterName)), value(std::move(text)) {}
    Parameter(std::string parameterName, const char* text)
        : name(std::move(parameterName)), value(std::string(text)) {}
    Parameter(std::string parameterName, int64_t number) : name(std::move(parameterName)), value(number) {}
    Parameter(std::string parameterName, double number) : name(std::move(parameterName)), value(number) {}

    bool operator==(const Parameter&) const = default;
};

// One event as the analytics SDK received it.
struct LoggedEvent {
    std::string name;
    bool hasParameters = false;  // false: logged without a parameter list
    std::vector<Parameter> parameters;
    int64_t frame = 0;
};

// The SDK's predefined event and parameter names.
struct Events {
    static constexpr const char* kAppOpen = "app_open";
    static constexpr const char* kAdImpression = "ad_impression";
    static constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* kLevelStart = "level_start";
    static constexpr const char* kLevelEnd = "level_end";
    static constexpr const char* kLevelUp = "level_up";
    static constexpr const char* kScreenView = "screen_view";
    static constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* kTutorialBegin = "tutorial_begin";
    static constexpr const char* kTutorialComplete = "tutorial_complete";
};
struct Parameters {
    static constexpr const char* kAdPlatform = "ad_platform";
    static constexpr const char* kAdSource = "ad_source";
    static constexpr const char* kAdUnitName = "ad_unit_name";
    static constexpr const char* kAdFormat = "ad_format";
    static constexpr const char* kValue = "value";
    static constexpr const char* kCurrency = "currency";
    static constexpr const char* kVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* kLevelName = "level_name";
    static constexpr const char* kSuccess = "success";
    static constexpr const char* kLevel = "level";
    static constexpr const char* kCharacter = "character";
    static constexpr const char* kScreenName = "screen_name";
    static constexpr const char* kScreenClass = "screen_class";
    static constexpr const char* kItemName = "item_name";
};

// The headless phone's Firebase Analytics: nothing leaves the process; every event, the user id and the
// collection switch are recorded and written to the session's journal under "FirebaseAnalytics".
// Faults (SdkFaultBoard): every call throws, recording nothing.
//
// One per runtime (Instance()). Main thread only.
class FirebaseAnalytics {
public:
    static constexpr std::string_view kJournalSource = "FirebaseAnalytics";

    explicit FirebaseAnalytics(Engine::Runtime& runtime);
    FirebaseAnalytics(const FirebaseAnalytics&) = delete;
    FirebaseAnalytics& operator=(const FirebaseAnalytics&) = delete;

    static FirebaseAnalytics& Instance();

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    void SetUserId(std::optional<std::string> userId);
    void SetAnalyticsCollectionEnabled(bool enabled);

    const std::vector<LoggedEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    const std::optional<std::string>& UserId() const { return userId_; }
    bool UserIdSet() const { return userIdSet_; }
    bool CollectionEnabled() const { return collectionEnabled_; }

private:
    void Record(LoggedEvent event);

    Engine::Runtime& runtime_;
    std::vector<LoggedEvent> events_;
    std::optional<std::string> userId_;
    bool userIdSet_ = false;
    bool collectionEnabled_ = false;
};

}  // namespace Sdk::Firebase
