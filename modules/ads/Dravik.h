#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/IClock.h"
#include "framework/core/Event.h"
#include "framework/core/SetResult.h"
#include "framework/modules/Module.h"
#include "modules/ads/AdData.h"
#include "modules/ads/AdErrorData.h"
#include "modules/ads/DravikConfig.h"
#include "modules/ads/DravikDebugger.h"
#include "modules/ads/IMediationService.h"

namespace CorvaneGames::DravikModule {

// The game's only door to advertising: a framework module (start-up, configuration, logger) and at the same
// time a class-wide facade over exactly one registered mediation service.
//
// Start-up: with no service registered it reports FailedToInitialize and then throws NullReferenceException
// to the starter. Otherwise it waits for Quellin, then for Fendrel (either result), subscribes to the
// service's events, checks whether this device is a tester's, sets the reload counters and starts the
// service; once the service is ready it reads the no-ads switch, sets the first-session cool-downs and loads
// what the configuration asks for.
//
// Loads that fail are retried through the facade's own load operation after the kind's delay in scaled game
// time (none while offline, at most the configured number of times in a row); a change back to reachable
// reloads every kind that is not loaded. The banner is hidden while an interstitial or rewarded video is on
// screen and shown again when it closes. Interstitials and app-open ads are capped until their next-show
// time (UTC, kept in the store "Dravik"). The no-ads item stops banner, interstitial and app-open loads and
// shows, never the rewarded video.
//
// Each paid impression, successful load and recorded failure is reported to analytics and attribution
// (DravikUtility), after the facade's own event for it.
//
// Every member is class-wide and runs on the main thread, except the tester-device answer, which may come
// on another thread: it sets an atomic flag there and hands its log line to MainThreadDispatcher.
class Dravik : public Pellmark::Module<Dravik, DravikConfig, DravikDebugger> {
public:
    using Module::Initialize;
    using MediationService = IMediationService<>;
    using AdTag = MediationService::AdTag;
    using AdEvent = Pellmark::Event<>;
    using ClosedEvent = Pellmark::Event<bool>;
    using AdDataEvent = MediationServiceEvents::AdDataEvent;
    using AdErrorEvent = MediationServiceEvents::AdErrorEvent;
    using RewardCallback = std::function<void()>;

    static constexpr const char* kStoreId = "Dravik";
    static constexpr const char* kNextInterstitialShowTimeKey = "NextInterstitialShowTime";
    static constexpr const char* kNextAppOpenShowTimeKey = "NextAppOpenShowTime";
    static constexpr const char* kFirstSessionKey = "FirstSession";
    static constexpr const char* kNoServiceMessage =
        "There isn't any dravik service registered. Please import a dravik service";

    Dravik() = default;

    // Keeps the service unless one is registered already (a later call is ignored without a message). The
    // service must live for the session (framework services do).
    static void RegisterService(MediationService& service);
    // The registered service; nullptr when none is.
    static MediationService* Service();
    // The service's own debugging screen; nothing without a service.
    static void OpenDebugMenu();

    // Ad operations. Each runs its checks, then calls the service (skipped when none is registered); none
    // looks at whether the start-up has finished. Placement tags pass through unchanged.
    static void LoadBanner();
    static void ShowBanner(AdTag adTag = std::nullopt);
    static void HideBanner();
    static void DestroyBanner();
    static void LoadInterstitial();
    static void ShowInterstitial(AdTag adTag = std::nullopt);
    static void LoadRewardedVideo();
    // Replaces the callback pair (an empty callback clears its side) and asks the service to show. When the
    // video closes the success callback runs if the reward was earned, else the failure callback; when it
    // fails to show the failure callback runs; the pair is cleared either way.
    static void ShowRewardedVideo(RewardCallback onSuccessCallback, RewardCallback onFailCallback,
                                  AdTag adTag = std::nullopt);
    static void LoadAppOpen();
    static void ShowAppOpen(AdTag adTag = std::nullopt);

    // The service's state (absent records and false flags without a service).
    static std::shared_ptr<AdData> BannerData();
    static std::shared_ptr<AdErrorData> BannerErrorData();
    static std::shared_ptr<AdData> InterstitialData();
    static std::shared_ptr<AdErrorData> InterstitialErrorData();
    static std::shared_ptr<AdData> RewardedVideoData();
    static std::shared_ptr<AdErrorData> RewardedVideoErrorData();
    static std::shared_ptr<AdData> AppOpenData();
    static std::shared_ptr<AdErrorData> AppOpenErrorData();
    static bool IsBannerShowing();
    static bool IsInterstitialShowing();
    static bool IsRewardedVideoShowing();
    static bool IsAppOpenShowing();
    static bool IsBannerLoaded();
    static bool IsInterstitialLoaded();
    static bool IsRewardedVideoLoaded();
    static bool IsAppOpenLoaded();
    static bool IsBannerLoading();
    static bool IsInterstitialLoading();
    static bool IsRewardedVideoLoading();
    static bool IsAppOpenLoading();

    // The configuration, or the class defaults while there is no asset (the start-up refuses to run then, but
    // the operations, the reports and the debug page still work on the defaults).
    static const DravikConfig& ConfigOrDefaults();

    // The facade's own state.
    static bool NoAds();
    // The device's advertising id is in the configuration's test-device list (never set back by the check).
    static bool IsTesterDevice();
    static void SetIsTesterDevice(bool value);
    // The banner was on screen when the last interstitial or rewarded video appeared.
    static bool ShowBannerAfterInterstitialOrRewardedVideo();
    // Automatic load retries left per kind; may go below 0.
    static int32_t BannerReloadCount();
    static int32_t InterstitialReloadCount();
    static int32_t RewardedVideoReloadCount();
    static int32_t AppOpenReloadCount();
    // The stored next-show times (now when nothing is stored).
    static Engine::DateTime NextInterstitialShowTime();
    static Engine::DateTime NextAppOpenShowTime();
    // Next-show time minus now in seconds; negative once it has passed.
    static double InterstitialCooldown();
    static double AppOpenCooldown();
    static bool IsInterstitialCapped();
    static bool IsAppOpenCapped();
    // True until the first global Save of the first run.
    static bool FirstSession();

    // Events, raised as the service reports.
    static AdEvent& BannerLoaded();
    static AdEvent& BannerFailedToLoad();
    static AdEvent& BannerShown();
    static AdEvent& BannerHidden();
    static AdEvent& BannerDestroyed();
    static AdEvent& BannerClicked();
    static AdEvent& BannerLoadedStatusChanged();
    static AdEvent& InterstitialLoaded();
    static AdEvent& InterstitialFailedToLoad();
    static AdEvent& InterstitialShown();
    static AdEvent& InterstitialFailedToShow();
    static AdEvent& InterstitialClicked();
    static AdEvent& InterstitialClosed();
    static AdEvent& InterstitialLoadedStatusChanged();
    static AdEvent& RewardedVideoLoaded();
    static AdEvent& RewardedVideoFailedToLoad();
    static AdEvent& RewardedVideoShown();
    static AdEvent& RewardedVideoFailedToShow();
    static AdEvent& RewardedVideoClicked();
    static ClosedEvent& RewardedVideoClosed();  // true: the reward was earned
    static AdEvent& RewardedVideoLoadedStatusChanged();
    static AdEvent& AppOpenLoaded();
    static AdEvent& AppOpenFailedToLoad();
    static AdEvent& AppOpenShown();
    static AdEvent& AppOpenFailedToShow();
    static AdEvent& AppOpenClicked();
    static AdEvent& AppOpenClosed();
    static AdEvent& AppOpenLoadedStatusChanged();
    // Every paid impression.
    static AdDataEvent& AdDataObtained();
    // Every recorded failure.
    static AdErrorEvent& AdErrorDataObtained();

    // The load-time entry (before the first scene): registers the configuration with Quellin and, with
    // AutoInitialize, "Auto Initializing" and the start. Without a configuration asset it does nothing.
    static void Inject();
    // Registers Inject with the framework's load-time entries.
    static void RegisterLoadTimeEntries();

protected:
    void Initialize(Pellmark::SetResult setResult) override;
};

}  // namespace CorvaneGames::DravikModule
