#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Sdk::Admost {

// What the SDK is started with. The privacy flags are "1" or "0" texts, as the SDK takes them.
struct AdmostInitConfig {
    std::string androidAppId;
    std::string childUser = "0";
    bool huaweiApp = false;
    std::string userConsent = "0";
    std::string subjectToGDPR = "0";
    std::string subjectToCCPA = "0";

    bool operator==(const AdmostInitConfig&) const = default;
};

// The headless phone's Admost SDK. Nothing leaves the process: every call is recorded (Calls()) and written
// to the session's journal under "Admost".
//
// Scripted behaviour: a start answers later (after the scripted delay of real time, else at the end of the
// frame) with the scripted success flag and message; with SetHoldInitialization(true) it does not answer
// until the test calls CompleteInitialization. The remote configuration answers from the scripted values:
// a read whose key has no value, or a value of another kind, returns the caller's default (integers also
// answer floating reads, as the SDK widens them).
//
// One per runtime (Instance()). Main thread only.
class Admost {
public:
    static constexpr std::string_view kJournalSource = "Admost";

    using InitCompletion = std::function<void(bool success, const std::string& message)>;
    using RemoteValue = std::variant<int64_t, double, std::string, bool>;

    struct Call {
        std::string name;  // "Initialize", "SetUserId", "GetRemoteConfigLong", ...
        std::optional<AdmostInitConfig> config;
        std::string text;  // the user id, or the key read
    };

    explicit Admost(Engine::Runtime& runtime);
    Admost(const Admost&) = delete;
    Admost& operator=(const Admost&) = delete;

    static Admost& Instance();

    void Initialize(const AdmostInitConfig& config, InitCompletion completion);
    // The Adjust device id as the SDK's user id.
    void SetUserId(const std::string& userId);

    int64_t GetRemoteConfigLong(const std::string& key, int64_t defaultValue);
    double GetRemoteConfigDouble(const std::string& key, double defaultValue);
    std::string GetRemoteConfigString(const std::string& key, const std::string& defaultValue);
    bool GetRemoteConfigBool(const std::string& key, bool defaultValue);

    bool Initialized() const { return initialized_; }
    const std::optional<std::string>& UserId() const { return userId_; }
    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<const Call*> CallsNamed(std::string_view name) const;
    void ClearCalls() { calls_.clear(); }

    // Scripting.
    void SetInitResult(bool success, std::string message = {}) {
        initSuccess_ = success;
        initMessage_ = std::move(message);
    }
    void SetInitDelaySec(double delaySec) { initDelaySec_ = delaySec; }
    void SetHoldInitialization(bool hold) { holdInitialization_ = hold; }
    // Answers every held start now; false when none is held.
    bool CompleteInitialization(bool success, const std::string& message = {});
    void SetRemoteValue(const std::string& key, RemoteValue value) { remoteValues_[key] = std::move(value); }
    void ClearRemoteValues() { remoteValues_.clear(); }

private:
    void Record(Call call);
    void Answer(const InitCompletion& completion, bool success, const std::string& message);
    const RemoteValue* FindRemote(const std::string& key, const char* readName);

    Engine::Runtime& runtime_;
    bool initSuccess_ = true;
    std::string initMessage_;
    double initDelaySec_ = 0.0;
    bool holdInitialization_ = false;
    bool initialized_ = false;
    std::vector<InitCompletion> held_;
    std::optional<std::string> userId_;
    std::map<std::string, RemoteValue> remoteValues_;
    std::vector<Call> calls_;
};

}  // namespace Sdk::Admost
