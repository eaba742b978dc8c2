/*
 * Stands in for an ad network without calling any SDK: a load ends after a configured wait, a show
 * runs to its end inside the call, and configuration switches choose success or failure. Banner
 * and full-screen loads start differently but both end in LoadRoutine, which takes everything
 * specific to a kind from the Traits table. The service's flags are changed before the matching
 * events are raised, so a handler reads the new state.
 */
#include "modules/ads/simulated/DummyMediationService.h"

#include "engine/routines/Waits.h"
#include "engine/util/Format.h"
#include "framework/modules/QZUtility.h"
#include "framework/runtime/Coroutines.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/TimeoutManager.h"

namespace CorvaneGames::DravikModule::Services::Dummy {
namespace {

using Simulated = DummyMediationService;
using Config = DummyMediationServiceConfig;
using Plain = MediationServiceEvents::Plain;

// What a load reads and writes per kind: plain values and plain functions, one row a kind in the order of
// the service's Kind.
struct KindTraits {
    // These are bare function pointers, which only lambdas without captures convert to; the
    // configuration, service and events are therefore passed in on each call.
    int32_t (*loadDelaySec)(const Config& config);
    bool (*loadSucceeds)(const Config& config);
    const char* loadedLine;
    const char* loadFailedLine;
    bool (*loaded)(const Simulated& service);
    bool (*loading)(const Simulated& service);
    void (*setLoaded)(Simulated& service, bool value);
    void (*setLoading)(Simulated& service, bool value);
    // The event is returned by reference so that Raise reaches the service's own event.
    Plain& (*loadedEvent)(MediationServiceEvents& events);
    Plain& (*statusEvent)(MediationServiceEvents& events);
    Plain& (*failedEvent)(MediationServiceEvents& events);
    bool failureClearsLoaded;  // the banner's failed load also says it is not loaded
};

// The index is not range-checked: it must be a Kind cast to int, from 0 to 3 for the four rows
// (banner, interstitial, rewarded video, app open). A new kind needs its row at the matching
// position.
const KindTraits& Traits(int kind) {
    static const KindTraits kTraits[] = {
        {[](const Config& c) { return c.LoadBannerDelay; }, [](const Config& c) { return c.LoadBannerSuccessfully; },
         "Dummy Banner Loaded", "Dummy Banner Load Failed", [](const Simulated& s) { return s.IsBannerLoaded(); },
         [](const Simulated& s) { return s.IsBannerLoading(); }, [](Simulated& s, bool v) { s.SetIsBannerLoaded(v); },
         [](Simulated& s, bool v) { s.SetIsBannerLoading(v); },
         [](MediationServiceEvents& e) -> Plain& { return e.BannerLoaded; },
         [](MediationServiceEvents& e) -> Plain& { return e.BannerLoadedStatusChanged; },
         [](MediationServiceEvents& e) -> Plain& { return e.BannerFailedToLoad; }, true},
        {[](const Config& c) { return c.LoadInterstitialDelay; },
         [](const Config& c) { return c.LoadInterstitialSuccessfully; }, "Dummy Interstitial Loaded",
         "Dummy Interstitial Load Failed", [](const Simulated& s) { return s.IsInterstitialLoaded(); },
         [](const Simulated& s) { return s.IsInterstitialLoading(); },
         [](Simulated& s, bool v) { s.SetIsInterstitialLoaded(v); },
         [](Simulated& s, bool v) { s.SetIsInterstitialLoading(v); },
         [](MediationServiceEvents& e) -> Plain& { return e.InterstitialLoaded; },
         [](MediationServiceEvents& e) -> Plain& { return e.InterstitialLoadedStatusChanged; },
         [](MediationServiceEvents& e) -> Plain& { return e.InterstitialFailedToLoad; }, false},
        {[](const Config& c) { return c.LoadRewardedVideoDelay; },
         [](const Config& c) { return c.LoadRewardedVideoSuccessfully; }, "Dummy Rewarded Video Loaded",
         "Dummy Rewarded Video Load Failed", [](const Simulated& s) { return s.IsRewardedVideoLoaded(); },
         [](const Simulated& s) { return s.IsRewardedVideoLoading(); },
         [](Simulated& s, bool v) { s.SetIsRewardedVideoLoaded(v); },
         [](Simulated& s, bool v) { s.SetIsRewardedVideoLoading(v); },
         [](MediationServiceEvents& e) -> Plain& { return e.RewardedVideoLoaded; },
         [](MediationServiceEvents& e) -> Plain& { return e.RewardedVideoLoadedStatusChanged; },
         [](MediationServiceEvents& e) -> Plain& { return e.RewardedVideoFailedToLoad; }, false},
        {[](const Config& c) { return c.LoadAppOpenDelay; }, [](const Config& c) { return c.LoadAppOpenSuccessfully; },
         "Dummy App Open Loaded", "Dummy App Open Load Failed", [](const Simulated& s) { return s.IsAppOpenLoaded(); },
         [](const Simulated& s) { return s.IsAppOpenLoading(); }, [](Simulated& s, bool v) { s.SetIsAppOpenLoaded(v); },
         [](Simulated& s, bool v) { s.SetIsAppOpenLoading(v); },
         [](MediationServiceEvents& e) -> Plain& { return e.AppOpenLoaded; },
         [](MediationServiceEvents& e) -> Plain& { return e.AppOpenLoadedStatusChanged; },
         [](MediationServiceEvents& e) -> Plain& { return e.AppOpenFailedToLoad; }, false},
    };
    return kTraits[kind];
}

}  // namespace

void DummyMediationService::RegisterToModule() {
    Dravik::RegisterService(Instance());
}

// A successful load is kept, and its negative delays are dealt with once, before any caller can
// read them. A failed load leaves the pointer null, so the next call tries again.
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

// Gives callers a usable configuration even when the asset is missing; the flag limits the error
// to one log line however often this is called.
const DummyMediationServiceConfig& DummyMediationService::Settings() {
    if (const DummyMediationServiceConfig* config = ServiceConfig())
        return *config;
    if (!configMissingReported_) {
        configMissingReported_ = true;
        Logger().Error("DummyMediationServiceConfig is not found! Using its defaults.");
    }
    // Being static, the defaults outlive the call, so the returned reference stays valid for
    // callers that hold on to it.
    static const DummyMediationServiceConfig defaults;
    return defaults;
}

bool DummyMediationService::Online() {
    return Pellmark::InternetConnectionManager::NetworkReachability() !=
           Engine::NetworkReachability::NotReachable;
}

// The result is reported before this returns. A missing asset fails the start-up even though
// Settings could supply defaults.
void DummyMediationService::Initialize(Pellmark::SetResult setResult) {
    const DummyMediationServiceConfig* config = ServiceConfig();
    if (config == nullptr)
        Settings();  // reports the missing asset; the start-up fails without it
    // The null test has to come first: it keeps the switch from being read through a null pointer.
    initState_ = config != nullptr && config->InitializeSuccessfully
                     ? Pellmark::InitializationResult::Initialized
                     : Pellmark::InitializationResult::FailedToInitialize;
    setResult(initState_);
}

// --- loads ---

void DummyMediationService::LoadBanner() {
    // Unlike LoadFullScreen, this has no check for a banner already loaded or loading: each call
    // resets the flags and begins again.
    SetIsBannerLoaded(false);
    SetIsBannerShowing(false);
    SetIsBannerLoading(true);
    // Raised once all three flags are set, so a handler sees not loaded, not showing and loading.
    Events().BannerLoadedStatusChanged.Raise();
    if (Online()) {
        Pellmark::Coroutines::Start(LoadRoutine(Kind::Banner, Settings().LoadBannerDelay));
        return;
    }
    // Offline there is no wait: the load fails within this call, and the status event is raised a
    // second time because loading has ended.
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

// A request for a kind that is already loaded or loading is dropped without an event.
void DummyMediationService::LoadFullScreen(Kind kind) {
    const DummyMediationServiceConfig& config = Settings();
    const bool online = Online();
    const KindTraits& traits = Traits(static_cast<int>(kind));
    if (traits.loaded(*this) || traits.loading(*this))
        return;
    // Set before the routine starts, so a second request made during the wait is dropped by the
    // check above. Offline it stays false and the failure is raised at once.
    traits.setLoading(*this, online);
    if (online) {
        Pellmark::Coroutines::Start(LoadRoutine(kind, traits.loadDelaySec(config)));
    } else {
        traits.failedEvent(Events()).Raise();
    }
}

Engine::Routine DummyMediationService::LoadRoutine(Kind kind, double delaySec) {
    // A network that takes longer than the shared time-out has not answered: the load is given up then.
    const double timeoutSec = Pellmark::TimeoutManager::DefaultTimeout;
    // For example, if the time-out were 10 s, a delay of 12 would wait 10 and fail whatever the
    // success switch says, while a delay of exactly 10 would wait 10 and let the switch decide.
    const bool timesOut = delaySec > timeoutSec;
    co_await Engine::WaitForSecondsRealtime{static_cast<float>(timesOut ? timeoutSec : delaySec)};
    const KindTraits& traits = Traits(static_cast<int>(kind));
    MediationServiceEvents& events = Events();
    // Cleared before any outcome event, so a failure handler can ask for a new full-screen load
    // without being turned away as still loading.
    traits.setLoading(*this, false);
    if (timesOut) {
        Logger().Error(Engine::Format("{0}: no answer within {1} s", traits.loadFailedLine, timeoutSec));
        if (traits.failureClearsLoaded)
            traits.setLoaded(*this, false);
        traits.failedEvent(events).Raise();
    } else if (traits.loadSucceeds(Settings())) {
        // The success switch is read after the wait, whereas the delay was fixed when the load was
        // requested.
        Logger().Info(traits.loadedLine);
        traits.setLoaded(*this, true);
        // The loaded event comes before the status event; the two failure branches raise only the
        // failed event.
        traits.loadedEvent(events).Raise();
        traits.statusEvent(events).Raise();
    } else {
        Logger().Error(traits.loadFailedLine);
        if (traits.failureClearsLoaded)
            traits.setLoaded(*this, false);
        traits.failedEvent(events).Raise();
    }
}

// --- shows ---

void DummyMediationService::ShowBanner(AdTag) {
    // A refused show is only logged: no event is raised and the flags stay as they were. Whether a
    // banner is loaded is not checked here.
    if (!Settings().ShowBannerSuccessfully) {
        Logger().Error("Dummy Banner is failed to be shown");
        return;
    }
    Logger().Info("Dummy Banner is shown");
    SetIsBannerShowing(true);
    Events().BannerShown.Raise();
}

void DummyMediationService::HideBanner() {
    // Makes a repeated hide silent: BannerHidden is raised only when a banner was showing.
    if (!IsBannerShowing())
        return;
    Logger().Info("Dummy Banner is hidden");
    SetIsBannerShowing(false);
    Events().BannerHidden.Raise();
}

// Clears all three flags and raises BannerDestroyed even if there was no banner; BannerHidden is
// not raised, even for one that was showing.
void DummyMediationService::DestroyBanner() {
    Logger().Info("Dummy Banner is destroyed");
    SetIsBannerShowing(false);
    SetIsBannerLoaded(false);
    SetIsBannerLoading(false);
    Events().BannerDestroyed.Raise();
}

void DummyMediationService::ShowInterstitial(AdTag) {
    MediationServiceEvents& events = Events();
    // The ad is used up whether or not the show succeeds. Clearing the flag first lets a handler
    // of the closed or failed event request the next load, which LoadFullScreen would otherwise
    // drop as already loaded.
    SetIsInterstitialLoaded(false);
    if (Settings().ShowInterstitialSuccessfully) {
        Logger().Info("Dummy Interstitial Shown");
        // Shown and closed follow each other within this one call, with no display time between
        // them.
        events.InterstitialShown.Raise();
        Logger().Info("Dummy Interstitial Closed");
        events.InterstitialClosed.Raise();
    } else {
        Logger().Error("Dummy Interstitial is failed to be shown");
        events.InterstitialFailedToShow.Raise();
    }
    // Raised last on both outcomes, after any load that a handler above has started.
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
        // The reward decision travels as the closed event's argument: true when the viewer earned
        // it, false for a video closed without one. A failed show carries no such value.
        events.RewardedVideoClosed.Raise(config.GiveRewardAfterRewardedVideo);
    } else {
        Logger().Error("Dummy Rewarded Video is failed to be shown");
        events.RewardedVideoFailedToShow.Raise();
    }
    events.RewardedVideoLoadedStatusChanged.Raise();
}

void DummyMediationService::ShowAppOpen(AdTag) {
    MediationServiceEvents& events = Events();
    // Follows the interstitial's order: flag cleared first, outcome events next, status event
    // last.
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
