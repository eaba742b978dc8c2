#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Sdk::Firebase {

// Where an active value came from.
enum class ValueSource { Static, Default, Remote };

// One value of the remote configuration. The SDK keeps every value as text and converts on each read.
struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;

    // "true", "1", "yes", "y", "on" in any letter case; anything else false.
    bool BooleanValue() const;
    // The text as a decimal integer (a floating text is truncated); 0 when it is none.
    int64_t LongValue() const;
    // The text as a floating number; 0 when it is none.
    double DoubleValue() const;
    const std::string& StringValue() const { return text; }
};

// A local default as the caller hands it over: none, yes/no, integer, floating number or text.
using DefaultValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

struct ConfigSettings {
    uint64_t fetchTimeoutInMilliseconds = 60000;
    uint64_t minimumFetchIntervalInMilliseconds = 43200000;
};

// The headless phone's Firebase Remote Config. The "server" holds the values the test or session scripts
// (SetServerValue). Settings, defaults, fetch and activate are asynchronous: each answers after its
// scripted delay of real time (else at the end of the frame), with its scripted error or with success. A
// fetch copies the server's values; activating makes the last fetched values the active ones. A read gives
// the active remote value, else the local default, else the empty static value. Every request and answer is
// written to the session's journal under "FirebaseRemoteConfig".
//
// One per runtime (Instance()). Main thread only.
class FirebaseRemoteConfig {
public:
    static constexpr std::string_view kJournalSource = "FirebaseRemoteConfig";

    enum class Operation { SetConfigSettings = 0, SetDefaults, Fetch, Activate };

    // Empty error: the operation succeeded.
    using Completion = std::function<void(const std::string& error)>;
    using ActivateCompletion = std::function<void(bool activated, const std::string& error)>;

    explicit FirebaseRemoteConfig(Engine::Runtime& runtime);
    FirebaseRemoteConfig(const FirebaseRemoteConfig&) = delete;
    FirebaseRemoteConfig& operator=(const FirebaseRemoteConfig&) = delete;

    static FirebaseRemoteConfig& Instance();

    void SetConfigSettingsAsync(ConfigSettings settings, Completion completion);
    void SetDefaultsAsync(std::map<std::string, DefaultValue> defaults, Completion completion);
    void FetchAsync(uint64_t cacheExpirationInMilliseconds, Completion completion);
    void ActivateAsync(ActivateCompletion completion);
    ConfigValue GetValue(const std::string& key) const;

    const ConfigSettings& Settings() const { return settings_; }
    const std::map<std::string, std::string>& Defaults() const { return defaults_; }

    // Scripting.
    void SetServerValue(const std::string& key, std::string text) { server_[key] = std::move(text); }
    void ScriptOperation(Operation operation, double delaySec, std::string error = {});
    int Calls(Operation operation) const { return calls_[static_cast<size_t>(operation)]; }

    // A default's text as the SDK keeps it: booleans "true"/"false", numbers in decimal, none empty.
    static std::string DefaultText(const DefaultValue& value);

private:
    struct Script {
        double delaySec = 0.0;
        std::string error;
    };
    void Answer(Operation operation, std::function<void(const std::string& error)> reply);

    Engine::Runtime& runtime_;
    ConfigSettings settings_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> server_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool hasFetched_ = false;
    std::array<Script, 4> scripts_{};
    std::array<int, 4> calls_{};
};

}  // namespace Sdk::Firebase
