#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "framework/core/InitializationResult.h"
#include "framework/core/SetResult.h"
#include "framework/modules/Service.h"
#include "modules/ads/Dravik.h"
#include "modules/ads/MediationServiceBase.h"
#include "modules/ads/applovin/ApplovinMediationServiceConfig.h"
#include "sdk/applovin/MaxSdk.h"

namespace CorvaneGames::DravikModule::Services::Applovin {

// The production mediation service: the AppLovin MAX SDK behind the ad facade, for banners, interstitials,
// rewarded videos and app-open ads. It starts the SDK once data-usage consent has reported (either result),
// sets the SDK's user id to the Adjust device id once the Adjust adapter has started, makes one SDK request
// per facade call and turns every SDK callback into the interface's flags, records and events. Reload
// policy, caps, the no-ads switch and revenue reporting are the facade's.
//
// A callback delivered on the main thread does all its work (flags, records, events and the facade's
// handlers behind them) inside the callback; only the revenue callback's log line is queued to the
// main-thread dispatcher and written in the next frame. A callback the SDK delivers on another thread hands
// all its work to the main-thread dispatcher instead, so it runs on the main thread in the next frame, in
// the order the callbacks came: the facade's handlers start delayed reloads and change its state without
// locks.
//
// The configuration asset must be present: without it the adapter reports the missing asset once and runs
// on the class defaults, whose empty SDK key fails the start-up and whose empty unit ids refuse every load.
class ApplovinMediationService
    : public Pellmark::Service<ApplovinMediationService, Dravik, DravikConfig, DravikDebugger>,
      public MediationServiceBase<ApplovinMediationServiceConfig> {
public:
    static constexpr const char* kMediationSource = "AppLovin";
    static constexpr const char* kBannerFormat = "BANNER";
    static constexpr const char* kInterstitialFormat = "INTER";
    static constexpr const char* kRewardedVideoFormat = "REWARDED";
    static constexpr const char* kAppOpenFormat = "APPOPEN";

    ApplovinMediationService() = default;

    using Service::WhenReady;

    // The load-time entry (before the first scene, ahead of the ad facade's own): registers the
    // configuration with Quellin, then the adapter with the facade (which keeps the first service
    // registered).
    static void Inject();
    static void RegisterLoadTimeEntries();

    // Hands Instance() to Dravik::RegisterService.
    void RegisterToModule() override;

    bool Ready() const override { return Service::Ready(); }
    std::string SDKVersion() const override;
    // "Config/ApplovinMediationServiceConfig", loaded on first use and kept; null while it is missing.
    const ApplovinMediationServiceConfig* ServiceConfig() override;
    std::string ServiceTypeName() const override;

    // The SDK's readiness for the kind's unit; false for an empty unit id. Their setters do nothing.
    bool IsInterstitialLoaded() const override;
    void SetIsInterstitialLoaded(bool) override {}
    bool IsRewardedVideoLoaded() const override;
    void SetIsRewardedVideoLoaded(bool) override {}
    bool IsAppOpenLoaded() const override;
    void SetIsAppOpenLoaded(bool) override {}

    void Initialize() override { Service::Initialize(); }
    void LoadBanner() override;
    void ShowBanner(AdTag adTag) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial() override;
    void ShowInterstitial(AdTag adTag) override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(AdTag adTag) override;
    void LoadAppOpen() override;
    void ShowAppOpen(AdTag adTag) override;
    void OpenDebugMenu() override;

    // The SDK-initialised callback.
    void OnSdkInitializedEvent(const Sdk::AppLovin::SdkConfiguration& configuration);

protected:
    void Initialize(Pellmark::SetResult setResult) override;
    void WhenServiceReady(Pellmark::InitializationCallback callback) override {
        Service::WhenReady(std::move(callback));
    }

private:
    using AdKind = Sdk::AppLovin::MaxSdk::AdKind;
    using AdInfo = Sdk::AppLovin::AdInfo;
    using ErrorInfo = Sdk::AppLovin::ErrorInfo;

    const ApplovinMediationServiceConfig& Settings() const;
    const std::string& UnitId(AdKind kind) const;
    // The kind's current record; one is made when a callback comes before any load request.
    std::shared_ptr<AdData> CurrentData(AdKind kind);
    std::shared_ptr<AdData> NewData(AdKind kind) const;

    // Runs the work now on the main thread, else queues it to the main-thread dispatcher.
    void OnMainThread(std::function<void()> work);
    // Runs one SDK call; an exception it throws is logged with the operation's name and never reaches the
    // caller. False when it threw; `failure` then holds what the SDK said.
    bool GuardSdkCall(std::string_view operation, const std::function<void()>& call, ErrorInfo* failure = nullptr);
    // A full-screen show; one the SDK throws on fails as the SDK reports a failed show.
    void ShowFullScreen(AdKind kind, const std::function<void()>& show);
    void OnConsentReady();
    void SubscribeAdCallbacks();
    void LoadFullScreen(AdKind kind);

    void OnLoaded(AdKind kind, const std::string& adUnitId, const AdInfo& info);
    void OnLoadFailed(AdKind kind, const std::string& adUnitId, const ErrorInfo& error);
    void OnDisplayed(AdKind kind, const std::string& adUnitId);
    void OnDisplayFailed(AdKind kind, const std::string& adUnitId, const ErrorInfo& error);
    void OnClicked(AdKind kind, const std::string& adUnitId);
    void OnHidden(AdKind kind, const std::string& adUnitId);
    void OnRevenuePaid(AdKind kind, const std::string& adUnitId, const AdInfo& info);
    void OnRewardReceived(const std::string& adUnitId, const Sdk::AppLovin::Reward& reward);
    void RaiseErrorData(AdKind kind, AdOpError opType, const ErrorInfo& error);

    Pellmark::SetResult initEvent_;
    std::thread::id mainThread_;
    mutable std::shared_ptr<ApplovinMediationServiceConfig> serviceConfig_;
    mutable bool configLoaded_ = false;
    bool rewardedVideoWatched_ = false;
    bool adCallbacksSubscribed_ = false;
};

}  // namespace CorvaneGames::DravikModule::Services::Applovin
