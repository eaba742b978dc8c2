#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Sdk {

// The headless stand-in of the social SDK: initialisation with a completion callback (answered on the next
// frame, as the SDK answers on the main thread later), the app-activation event and the advertiser-tracking
// flag. Every call is recorded for inspection. One per runtime (Instance()).
//
// Faults (SdkFaultBoard, under "Facebook"): the initialisation never answers, answers late, ends without
// the SDK initialised, or answers on a thread of its own; every call throws.
class FacebookSdk {
public:
    using InitDelegate = std::function<void()>;
    static constexpr std::string_view kStandInName = "Facebook";

    explicit FacebookSdk(Engine::Runtime& runtime);
    FacebookSdk(const FacebookSdk&) = delete;
    FacebookSdk& operator=(const FacebookSdk&) = delete;

    static FacebookSdk& Instance();

    bool IsInitialized() const { return initialized_; }
    // Starts initialising; the callback runs in the next frame's main-thread drain, after the SDK has taken
    // its state (initialised unless told to fail).
    void Init(InitDelegate onInitComplete);
    void ActivateApp();
    void SetAdvertiserTrackingEnabled(bool enabled);
    bool AdvertiserTrackingEnabled() const { return advertiserTrackingEnabled_; }

    // Headless controls.
    void SetInitSucceeds(bool succeeds) { initSucceeds_ = succeeds; }
    // "Init", "ActivateApp", "SetAdvertiserTrackingEnabled(true)" ...
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    Engine::Runtime& runtime_;
    bool initialized_ = false;
    bool initSucceeds_ = true;
    bool advertiserTrackingEnabled_ = false;
    std::vector<std::string> calls_;
};

}  // namespace Sdk
