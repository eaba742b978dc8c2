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

namespace {

using Self = DummyMediationService;

// What differs between the kinds on the load path.
struct LoadTraits {
    int32_t DummyMediationServiceConfig::*delaySec;
    bool DummyMediationServiceConfig::*succeeds;
    const char* loadedLine;
    const char* failedLine;
    bool (Self::*isLoaded)() const;
    void (Self::*setLoaded)(bool);
    bool (Self::*isLoading)() const;
    void (Self::*setLoading)(bool);
    MediationServiceEvents::Plain MediationServiceEvents::*loaded;
    MediationServiceEvents::Plain MediationServiceEvents::*status;
    MediationServiceEvents::Plain MediationServiceEvents::*failed;
};

const LoadTraits& Traits(int kind) {
    using Config = DummyMediationServiceConfig;
    using Events = MediationServiceEvents;
    static const LoadTraits kTraits[] = {
        {&Config::LoadBannerDelay, &Config::LoadBannerSuccessfully, "Dummy Banner Loaded", "Dummy Banner Load Failed",
         &Self::IsBannerLoaded, &Self::SetIsBannerLoaded, &Self::IsBannerLoading, &Self::SetIsBannerLoading,
         &Events::BannerLoaded, &Events::BannerLoadedStatusChanged, &Events::BannerFailedToLoad},
        {&Config::LoadInterstitialDelay, &Config::LoadInterstitialSuccessfully, "Dummy Interstitial Loaded",
         "Dummy Interstitial Load Failed", &Self::IsInterstitialLoaded, &Self::SetIsInterstitialLoaded,
         &Self::IsInterstitialLoading, &Self::SetIsInterstitialLoading, &Events::InterstitialLoaded,
         &Events::InterstitialLoadedStatusChanged, &Events::InterstitialFailedToLoad},
        {&Config::LoadRewardedVideoDelay, &Config::LoadRewardedVideoSuccessfully, "Dummy Rewarded Video Loaded",
         "Dummy Rewarded Video Load Failed", &Self::IsRewardedVideoLoaded, &Self::SetIsRewardedVideoLoaded,
         &Self::IsRewardedVideoLoading, &Self::SetIsRewardedVideoLoading, &Events::RewardedVideoLoaded,
         &Events::RewardedVideoLoadedStatusChanged, &Events::RewardedVideoFailedToLoad},
        {&Config::LoadAppOpenDelay, &Config::LoadAppOpenSuccessfully, "Dummy App Open Loaded",
         "Dummy App Open Load Failed", &Self::IsAppOpenLoaded, &Self::SetIsAppOpenLoaded, &Self::IsAppOpenLoading,
         &Self::SetIsAppOpenLoading, &Events::AppOpenLoaded, &Events::AppOpenLoadedStatusChanged,
         &Events::AppOpenFailedToLoad},
    };
    return kTraits[kind];
}

}  // namespace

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
    const LoadTraits& traits = Traits(static_cast<int>(kind));
    if ((this->*traits.isLoaded)() || (this->*traits.isLoading)())
        return;
    const bool online = Online();
    (this->*traits.setLoading)(online);
    if (online) {
        Pellmark::Coroutines::Start(LoadRoutine(kind, config.*traits.delaySec));
    } else {
        (Events().*traits.failed).Raise();
    }
}

Engine::Routine DummyMediationService::LoadRoutine(Kind kind, double delaySec) {
    co_await Engine::WaitForSecondsRealtime{delaySec};
    const LoadTraits& traits = Traits(static_cast<int>(kind));
    MediationServiceEvents& events = Events();
    (this->*traits.setLoading)(false);
    if (Settings().*traits.succeeds) {
        Logger().Info(traits.loadedLine);
        (this->*traits.setLoaded)(true);
        (events.*traits.loaded).Raise();
        (events.*traits.status).Raise();
    } else {
        Logger().Error(traits.failedLine);
        if (kind == Kind::Banner)
            SetIsBannerLoaded(false);  // an earlier banner load may have ended meanwhile
        (events.*traits.failed).Raise();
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
