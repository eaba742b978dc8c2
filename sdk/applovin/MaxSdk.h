#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/util/Color.h"

namespace Engine {
class Runtime;
}

namespace Sdk {
class SdkFaultBoard;
}

namespace Sdk::AppLovin {

// What the SDK tells about one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    std::string creativeIdentifier;
    double revenue = 0.0;  // dollars of one impression

    std::string ToString() const;
};

struct ErrorInfo {
    int code = 0;
    std::string message;

    std::string ToString() const;
};

struct Reward {
    std::string label;
    int amount = 0;

    std::string ToString() const;
};

enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };
std::string_view ConsentDialogStateName(ConsentDialogState state);

struct SdkConfiguration {
    bool isSuccessfullyInitialized = true;
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
    std::string countryCode = "US";
};

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

// Handlers of one callback; added and removed like the SDK's events (removal by the token Add returned).
template <class... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.emplace_back(++nextToken_, std::move(handler));
        return nextToken_;
    }
    void Remove(int token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == token) {
                handlers_.erase(it);
                return;
            }
        }
    }
    size_t Count() const { return handlers_.size(); }
    // Over a copy: a handler may add or remove handlers.
    void Invoke(const Args&... args) const {
        std::vector<std::pair<int, Handler>> handlers = handlers_;
        for (const auto& entry : handlers)
            entry.second(args...);
    }

private:
    int nextToken_ = 0;
    std::vector<std::pair<int, Handler>> handlers_;
};

// The callbacks of one ad kind. Banners use loaded, load failed, clicked, revenue paid, expanded and
// collapsed; the full-screen kinds all but expanded and collapsed; only the rewarded kind the reward.
struct AdCallbacks {
    CallbackList<std::string, AdInfo> OnAdLoaded;
    CallbackList<std::string, ErrorInfo> OnAdLoadFailed;
    CallbackList<std::string, AdInfo> OnAdDisplayed;
    CallbackList<std::string, ErrorInfo, AdInfo> OnAdDisplayFailed;
    CallbackList<std::string, AdInfo> OnAdClicked;
    CallbackList<std::string, AdInfo> OnAdHidden;
    CallbackList<std::string, AdInfo> OnAdRevenuePaid;
    CallbackList<std::string, Reward, AdInfo> OnAdReceivedReward;
    CallbackList<std::string, AdInfo> OnAdExpanded;
    CallbackList<std::string, AdInfo> OnAdCollapsed;

    size_t HandlerCount() const;
};

// The headless phone's AppLovin MAX SDK. Nothing leaves the process: every call is recorded (Calls()) and
// written to the session's journal under "AppLovinMax".
//
// Scripted behaviour (each ad kind has its own AdScript): the SDK start answers after the scripted delay of
// real time (else at the end of the frame) with the scripted configuration, or waits for
// CompleteInitialization when held. With auto answers on (the default) a load, or a banner's creation, is
// answered after the kind's load delay with a fill (the unit becomes ready) or a load failure; a show of a
// ready full-screen ad is answered at the end of the frame with displayed, revenue paid, the reward (rewarded
// kind, when scripted) and hidden, and the unit is no longer ready; a show of a unit that is not ready fails
// to display. Showing a loaded banner pays one impression. With auto answers off nothing answers by itself:
// tests deliver callbacks through the Deliver... helpers (which keep the readiness in step) or the lists.
// Callbacks run on the delivering thread, which is the main thread, unless SetCallbackThread(Worker) is set:
// then each one runs on a worker thread of its own, as the phone's SDK may deliver them, and the delivering
// call waits for it to end, so the order of the callbacks stays that of the deliveries.
//
// Faults (SdkFaultBoard, under "AppLovinMax"): the start never answers, answers late or reports failure;
// loads answer no fill (204) or a network error (-1000); shows fail to display (-4205), and a banner pays
// nothing; every callback runs on a thread of its own; the start, banner creation, loads and shows throw.
//
// One per runtime (Instance()). Its calls are made on the main thread.
class MaxSdk {
public:
    static constexpr const char* kVersion = "12.4.1";
    static constexpr std::string_view kJournalSource = "AppLovinMax";

    enum class AdKind { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3 };
    enum class CallbackThread { Main, Worker };

    struct AdScript {
        bool fill = true;
        int loadErrorCode = 204;
        bool display = true;
        int displayErrorCode = -23;
        double revenue = 0.0005;
        std::string networkName = "AppLovin";
        std::string creativeIdentifier = "creative-1";
        bool grantReward = true;
        double loadDelaySec = 0.0;
    };

    struct Call {
        std::string name;
        std::string adUnitIdentifier;
        std::vector<std::string> arguments;
    };

    explicit MaxSdk(Engine::Runtime& runtime);
    MaxSdk(const MaxSdk&) = delete;
    MaxSdk& operator=(const MaxSdk&) = delete;

    static MaxSdk& Instance();

    // Callbacks.
    CallbackList<SdkConfiguration> OnSdkInitialized;
    AdCallbacks Banner;
    AdCallbacks Interstitial;
    AdCallbacks Rewarded;
    AdCallbacks AppOpen;
    AdCallbacks& Callbacks(AdKind kind);

    // Settings and start.
    void SetVerboseLogging(bool enabled);
    void SetSdkKey(const std::string& sdkKey);
    void InitializeSdk();
    void SetUserId(const std::string& userId);
    void SetIsAgeRestrictedUser(bool ageRestricted);
    void SetMuted(bool muted);
    void SetCreativeDebuggerEnabled(bool enabled);
    void ShowMediationDebugger();
    void SetHasUserConsent(bool hasUserConsent);
    SdkConfiguration GetSdkConfiguration() const { return configuration_; }
    bool IsInitialized() const { return initialized_; }
    std::string Version() const { return kVersion; }

    // Banners.
    void CreateBanner(const std::string& adUnitIdentifier, BannerPosition position);
    void SetBannerExtraParameter(const std::string& adUnitIdentifier, const std::string& key, const std::string& value);
    void SetBannerBackgroundColor(const std::string& adUnitIdentifier, Engine::Color color);
    void SetBannerPlacement(const std::string& adUnitIdentifier, const std::string& placement);
    void ShowBanner(const std::string& adUnitIdentifier);
    void HideBanner(const std::string& adUnitIdentifier);
    void DestroyBanner(const std::string& adUnitIdentifier);

    // Full-screen kinds.
    void LoadInterstitial(const std::string& adUnitIdentifier);
    bool IsInterstitialReady(const std::string& adUnitIdentifier) const;
    void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                          const std::string& customData);
    void LoadRewardedAd(const std::string& adUnitIdentifier);
    bool IsRewardedAdReady(const std::string& adUnitIdentifier) const;
    void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                        const std::string& customData);
    void LoadAppOpenAd(const std::string& adUnitIdentifier);
    bool IsAppOpenAdReady(const std::string& adUnitIdentifier) const;
    void ShowAppOpenAd(const std::string& adUnitIdentifier, const std::string& placement,
                       const std::string& customData);

    // Recording.
    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<const Call*> CallsNamed(std::string_view name) const;
    std::vector<std::string> CallNames() const;
    void ClearCalls() { calls_.clear(); }
    const std::string& UserId() const { return userId_; }

    // Scripting.
    void SetInitConfiguration(SdkConfiguration configuration) { scriptedConfiguration_ = std::move(configuration); }
    void SetInitDelaySec(double delaySec) { initDelaySec_ = delaySec; }
    void SetHoldInitialization(bool hold) { holdInitialization_ = hold; }
    // Answers a held start now with the scripted configuration; false when none is held.
    bool CompleteInitialization();
    void SetAutoAnswer(bool autoAnswer) { autoAnswer_ = autoAnswer; }
    void SetCallbackThread(CallbackThread thread) { callbackThread_ = thread; }
    AdScript& Script(AdKind kind) { return scripts_[static_cast<int>(kind)]; }
    void SetReady(const std::string& adUnitIdentifier, bool ready);
    bool IsReady(const std::string& adUnitIdentifier) const;

    // Callbacks as the SDK would deliver them, now; each keeps the unit's readiness in step.
    AdInfo MakeAdInfo(AdKind kind, const std::string& adUnitIdentifier) const;
    void DeliverLoaded(AdKind kind, const std::string& adUnitIdentifier);
    void DeliverLoadFailed(AdKind kind, const std::string& adUnitIdentifier, int errorCode);
    void DeliverDisplayed(AdKind kind, const std::string& adUnitIdentifier);
    void DeliverDisplayFailed(AdKind kind, const std::string& adUnitIdentifier, int errorCode);
    void DeliverClicked(AdKind kind, const std::string& adUnitIdentifier);
    void DeliverHidden(AdKind kind, const std::string& adUnitIdentifier);
    void DeliverRevenuePaid(AdKind kind, const std::string& adUnitIdentifier, double revenue);
    void DeliverReward(const std::string& adUnitIdentifier, Reward reward);

private:
    void Record(std::string name, std::string adUnitIdentifier = {}, std::vector<std::string> arguments = {});
    void Load(AdKind kind, const std::string& adUnitIdentifier);
    void AnswerLoad(AdKind kind, const std::string& adUnitIdentifier);
    void Show(AdKind kind, const std::string& adUnitIdentifier);
    void AnswerInitialization();
    const SdkFaultBoard& Faults() const;
    // Runs one callback list's invocation on the thread the callbacks are set to run on.
    void Raise(const std::function<void()>& invoke) const;

    Engine::Runtime& runtime_;
    SdkConfiguration scriptedConfiguration_;
    SdkConfiguration configuration_;
    double initDelaySec_ = 0.0;
    bool holdInitialization_ = false;
    bool initHeld_ = false;
    bool initialized_ = false;
    bool autoAnswer_ = true;
    CallbackThread callbackThread_ = CallbackThread::Main;
    AdScript scripts_[4];
    std::map<std::string, bool> ready_;
    std::map<std::string, std::string> bannerPlacements_;
    std::string userId_;
    std::vector<Call> calls_;
};

}  // namespace Sdk::AppLovin
