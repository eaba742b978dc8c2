#include "modules/ads/simulated/DummyMediationService.h"

#include "engine/routines/Waits.h"
#include "framework/modules/QZUtility.h"
#include "framework/runtime/Coroutines.h"
#include "framework/runtime/InternetConnectionManager.h"

namespace CorvaneGames::DravikModule::Services::Dummy {

void DummyMediationService::RegisterToModule() {
    Dravik::RegisterService(Instance());
}

const DummyMediationServiceConfig* DummyMediationService::ServiceConfig() {
    if (serviceConfig_ == nullptr) {
        serviceConfig_ = Pellmark::QZUtility::LoadConfig<DummyMediationServiceConfig>();
        if (serviceConfig_ != nullptr) {
            for (const std::string& error : serviceConfig_->RefuseNegativeDelays())
                Logger().Error(error);
        }
    }
    return serviceConfig_.get();
}

const DummyMediationServiceConfig& DummyMediationService::Settings() {
    if (const DummyMediationServiceConfig* config = ServiceConfig())
        return *config;
    if (!configMissingReported_) {
        configMissingReported_ = true;
        Logger().Error("DummyMediationServiceConfig is not found! Using its defaults.");
    }
    static const DummyMediationServiceConfig defaults;
    return defaults;
}

bool DummyMediationService::Online() {
    return Pellmark::InternetConnectionManager::NetworkReachability() !=
           Engine::NetworkReachability::NotReachable;
}

void DummyMediationService::Initialize(Pellmark::SetResult setResult) {
    const DummyMediationServiceConfig* config = ServiceConfig();
    if (config == nullptr)
        Settings();  // reports the missing asset; the start-up fails without it
    initState_ = config != nullptr && config->InitializeSuccessfully
                     ? Pellmark::InitializationResult::Initialized
                     : Pellmark::InitializationResult::FailedToInitialize;
    setResult(initState_);
}

// --- loads ---

void DummyMediationService::LoadBanner() {
    SetIsBannerLoaded(false);
    SetIsBannerShowing(false);
    SetIsBannerLoading(true);
    Events().BannerLoadedStatusChanged.Raise();
    if (Online()) {
        Pellmark::Coroutines::Start(LoadRoutine(Kind::Banner, Settings().LoadBannerDelay));
        return;
    }
    SetIsBannerLoading(false);
    Events().BannerLoadedStatusChanged.Raise();
    Events().BannerFailedToLoad.Raise();
}

void DummyMediationService::LoadInterstitial() {
    LoadFullScreen(Kind::Interstitial);
}
void DummyMediationService::LoadRewardedVideo() {
    LoadFullScreen(Kind::RewardedVideo);
}
void DummyMediationService::LoadAppOpen() {
    LoadFullScreen(Kind::AppOpen);
}

void DummyMediationService::LoadFullScreen(Kind kind) {
    const DummyMediationServiceConfig& config = Settings();
    const bool online = Online();
    switch (kind) {
        case Kind::Interstitial:
            if (IsInterstitialLoaded() || IsInterstitialLoading())
                return;
            SetIsInterstitialLoading(online);
            if (online) {
                Pellmark::Coroutines::Start(LoadRoutine(kind, config.LoadInterstitialDelay));
            } else {
                Events().InterstitialFailedToLoad.Raise();
            }
            return;
        case Kind::RewardedVideo:
            if (IsRewardedVideoLoaded() || IsRewardedVideoLoading())
                return;
            SetIsRewardedVideoLoading(online);
            if (online) {
                Pellmark::Coroutines::Start(LoadRoutine(kind, config.LoadRewardedVideoDelay));
            } else {
                Events().RewardedVideoFailedToLoad.Raise();
            }
            return;
        case Kind::AppOpen:
            if (IsAppOpenLoaded() || IsAppOpenLoading())
                return;
            SetIsAppOpenLoading(online);
            if (online) {
                Pellmark::Coroutines::Start(LoadRoutine(kind, config.LoadAppOpenDelay));
            } else {
                Events().AppOpenFailedToLoad.Raise();
            }
            return;
        case Kind::Banner:
            return;
    }
}

Engine::Routine DummyMediationService::LoadRoutine(Kind kind, double delaySec) {
    co_await Engine::WaitForSecondsRealtime{delaySec};
    const DummyMediationServiceConfig& config = Settings();
    MediationServiceEvents& events = Events();
    switch (kind) {
        case Kind::Banner:
            if (config.LoadBannerSuccessfully) {
                Logger().Info("Dummy Banner Loaded");
                SetIsBannerLoaded(true);
                SetIsBannerLoading(false);
                events.BannerLoaded.Raise();
                events.BannerLoadedStatusChanged.Raise();
            } else {
                Logger().Error("Dummy Banner Load Failed");
                SetIsBannerLoading(false);
                SetIsBannerLoaded(false);
                events.BannerFailedToLoad.Raise();
            }
            break;
        case Kind::Interstitial:
            SetIsInterstitialLoading(false);
            if (config.LoadInterstitialSuccessfully) {
                Logger().Info("Dummy Interstitial Loaded");
                SetIsInterstitialLoaded(true);
                events.InterstitialLoaded.Raise();
                events.InterstitialLoadedStatusChanged.Raise();
            } else {
                Logger().Error("Dummy Interstitial Load Failed");
                events.InterstitialFailedToLoad.Raise();
            }
            break;
        case Kind::RewardedVideo:
            SetIsRewardedVideoLoading(false);
            if (config.LoadRewardedVideoSuccessfully) {
                Logger().Info("Dummy Rewarded Video Loaded");
                SetIsRewardedVideoLoaded(true);
                events.RewardedVideoLoaded.Raise();
                events.RewardedVideoLoadedStatusChanged.Raise();
            } else {
                Logger().Error("Dummy Rewarded Video Load Failed");
                events.RewardedVideoFailedToLoad.Raise();
            }
            break;
        case Kind::AppOpen:
            SetIsAppOpenLoading(false);
            if (config.LoadAppOpenSuccessfully) {
                Logger().Info("Dummy App Open Loaded");
                SetIsAppOpenLoaded(true);
                events.AppOpenLoaded.Raise();
                events.AppOpenLoadedStatusChanged.Raise();
            } else {
                Logger().Error("Dummy App Open Load Failed");
                events.AppOpenFailedToLoad.Raise();
            }
            break;
    }
}

// --- shows ---

void DummyMediationService::ShowBanner(AdTag) {
    if (!Settings().ShowBannerSuccessfully) {
        Logger().Error("Dummy Banner is failed to be shown");
        return;
    }
    Logger().Info("Dummy Banner is shown");
    SetIsBannerShowing(true);
    Events().BannerShown.Raise();
}

void DummyMediationService::HideBanner() {
    if (!IsBannerShowing())
        return;
    Logger().Info("Dummy Banner is hidden");
    SetIsBannerShowing(false);
    Events().BannerHidden.Raise();
}

void DummyMediationService::DestroyBanner() {
    Logger().Info("Dummy Banner is destroyed");
    SetIsBannerShowing(false);
    SetIsBannerLoaded(false);
    SetIsBannerLoading(false);
    Events().BannerDestroyed.Raise();
}

void DummyMediationService::ShowInterstitial(AdTag) {
    MediationServiceEvents& events = Events();
    SetIsInterstitialLoaded(false);
    if (Settings().ShowInterstitialSuccessfully) {
        Logger().Info("Dummy Interstitial Shown");
        events.InterstitialShown.Raise();
        Logger().Info("Dummy Interstitial Closed");
        events.InterstitialClosed.Raise();
    } else {
        Logger().Error("Dummy Interstitial is failed to be shown");
        events.InterstitialFailedToShow.Raise();
    }
    events.InterstitialLoadedStatusChanged.Raise();
}

void DummyMediationService::ShowRewardedVideo(AdTag) {
    MediationServiceEvents& events = Events();
    const DummyMediationServiceConfig& config = Settings();
    SetIsRewardedVideoLoaded(false);
    if (config.ShowRewardedVideoSuccessfully) {
        Logger().Info("Dummy Rewarded Video Shown");
        events.RewardedVideoShown.Raise();
        Logger().Info("Dummy Rewarded Video Closed");
        events.RewardedVideoClosed.Raise(config.GiveRewardAfterRewardedVideo);
    } else {
        Logger().Error("Dummy Rewarded Video is failed to be shown");
        events.RewardedVideoFailedToShow.Raise();
    }
    events.RewardedVideoLoadedStatusChanged.Raise();
}

void DummyMediationService::ShowAppOpen(AdTag) {
    MediationServiceEvents& events = Events();
    SetIsAppOpenLoaded(false);
    if (Settings().ShowAppOpenSuccessfully) {
        Logger().Info("Dummy AppOpen Shown");
        events.AppOpenShown.Raise();
        Logger().Info("Dummy AppOpen Closed");
        events.AppOpenClosed.Raise();
    } else {
        Logger().Error("Dummy AppOpen is failed to be shown");
        events.AppOpenFailedToShow.Raise();
    }
    events.AppOpenLoadedStatusChanged.Raise();
}

}  // namespace CorvaneGames::DravikModule::Services::Dummy
