#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/adjust/AdjustTypes.h"

namespace Engine {
class Runtime;
}

namespace Sdk::Adjust {

// The headless phone's Adjust attribution SDK. Nothing leaves the process: every call is recorded
// (Calls()) and written to the session's journal under "Adjust".
//
// Scripted behaviour: after Start, once the attribution delay of real time has passed (none: at the end of
// the frame), the SDK knows its device id (Adid()) and calls the attribution delegate; then, when a deferred
// deep link is scripted, the deep-link delegate. Each tracked event is answered at the end of its frame
// through the success delegate, or the failure delegate when failures are scripted. Tracking before Start
// is recorded and otherwise ignored, as the SDK drops it.
//
// One per runtime (Instance()). Main thread only.
class Adjust {
public:
    static constexpr std::string_view kJournalSource = "Adjust";
    static constexpr const char* kDefaultAdid = "5f2b8d3e9a1c4b7e8d6f0a2c4e6b8d0f";

    struct Call {
        std::string name;  // "Start", "TrackEvent", "TrackAdRevenue", "TrackAdRevenuePayload"
        std::optional<AdjustConfig> config;
        std::optional<AdjustEvent> event;
        std::optional<AdjustAdRevenue> adRevenue;
        std::string source;    // TrackAdRevenuePayload
        std::string payload;   // TrackAdRevenuePayload
        bool started = false;  // whether the SDK had been started when it came
    };

    explicit Adjust(Engine::Runtime& runtime);
    Adjust(const Adjust&) = delete;
    Adjust& operator=(const Adjust&) = delete;

    static Adjust& Instance();

    void Start(const AdjustConfig& config);
    void TrackEvent(const AdjustEvent& event);
    void TrackAdRevenue(const AdjustAdRevenue& adRevenue);
    void TrackAdRevenue(const std::string& source, const std::string& payload);
    // The Adjust device id; none until the SDK has its attribution.
    std::optional<std::string> Adid() const { return adidKnown_ ? deviceId_ : std::nullopt; }
    // The advertising id, from the phone's provider (answered as the provider answers).
    void GetGoogleAdId(std::function<void(std::optional<std::string>)> callback);

    bool Started() const { return started_; }
    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<const Call*> CallsNamed(std::string_view name) const;
    void ClearCalls() { calls_.clear(); }

    // Scripting.
    void SetDeviceId(std::optional<std::string> deviceId) { deviceId_ = std::move(deviceId); }
    void SetAttributionDelaySec(double delaySec) { attributionDelaySec_ = delaySec; }
    void SetDeferredDeeplink(std::optional<std::string> url) { deferredDeeplink_ = std::move(url); }
    void SetEventFailures(bool fail, bool willRetry = false) {
        failEvents_ = fail;
        failuresWillRetry_ = willRetry;
    }
    // A new attribution (its adid becomes the device id when present), delivered now to the delegate.
    void ChangeAttribution(AdjustAttribution attribution);
    // A deferred deep link delivered now to the delegate.
    void OpenDeferredDeeplink(const std::string& url);

private:
    void Record(Call call, nlohmann::ordered_json fields);
    void AnswerEvent(const AdjustEvent& event);
    void Log(const std::string& line);

    Engine::Runtime& runtime_;
    std::optional<AdjustConfig> config_;
    bool started_ = false;
    bool adidKnown_ = false;
    std::optional<std::string> deviceId_{kDefaultAdid};
    double attributionDelaySec_ = 0.0;
    std::optional<std::string> deferredDeeplink_;
    bool failEvents_ = false;
    bool failuresWillRetry_ = false;
    std::vector<Call> calls_;
};

}  // namespace Sdk::Adjust
