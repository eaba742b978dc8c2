// Sections, in order:
//   the store: the facade's enciphered store and its stored times
//   per-kind tables: the reload policy's values and functions for each ad kind
//   loads and retries: loaded and failed loads, planned retries, reloads when back online
//   shows and closes: caps and cool-downs, the banner around full-screen ads, rewarded callbacks
//   start-up: the service's events, the tester-device check, the no-ads item, the start-up steps
//   registration and start-up: the service registration and the module's start
//   ad operations: load, show, hide and destroy of each kind, with their checks
//   state read through to the service: records and flags
//   the facade's own state: no-ads, tester device, reload counts, next-show times
//   events
#include "modules/ads/Dravik.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/util/Format.h"
#include "framework/core/FrameworkScope.h"
#include "framework/inventory/Fendrel.h"
#include "framework/kelmo/Kelmo.h"
#include "framework/kelmo/KelmoTypeError.h"
#include "framework/runtime/AdIdUtility.h"
#include "framework/runtime/Coroutines.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "modules/ads/DravikTime.h"
#include "modules/ads/DravikUtility.h"
#include "modules/ads/NullReferenceException.h"
#include "modules/remoteconfig/Quellin.h"

namespace CorvaneGames::DravikModule {
namespace {

using Pellmark::InitializationResult;
using MediationService = Dravik::MediationService;

// The numbers index reloadCounts and the rows in Traits, so a new kind needs a new element in
// both, at the matching position.
enum class Kind { Banner = 0, Interstitial = 1, RewardedVideo = 2, AppOpen = 3 };

// The callbacks of the pending rewarded show. Either may be empty, and at most one of the two
// runs, since they are taken out together.
struct RewardedPair {
    Dravik::RewardCallback watched;
    Dravik::RewardCallback aborted;
};

// The facade's class-wide state for the session.
struct DravikState {
    // Set by the first RegisterService call and not owned. While it is null the ad operations do
    // nothing and the read-through state is null or false.
    MediationService* service = nullptr;
    Pellmark::SetResult initEvent;
    std::shared_ptr<Pellmark::Kelmo> store;
    // Overwritten at each interstitial or rewarded show with whether the banner was visible at
    // that moment. The closes read it without clearing it.
    bool showBannerAfterFullScreen = false;
    // Tries left, indexed by Kind. A count may drop below zero; zero and below both mean that no
    // retry is made until a successful load refills it.
    int32_t reloadCounts[4] = {0, 0, 0, 0};
    // Stops loading and showing of banner, interstitial and app-open ads. Rewarded video does not
    // look at it.
    bool noAds = false;
    // Shared with the advertising-id answer, which may arrive on another thread.
    std::shared_ptr<std::atomic<bool>> isTesterDevice = std::make_shared<std::atomic<bool>>(false);
    RewardedPair rewarded;
    // The public events of the four kinds (the three record events of the service are not re-raised as such).
    MediationServiceEvents events;
    // Raised from the service's RevenueDataObtained, not from its AdDataInitialized, which has no
    // facade event.
    Dravik::AdDataEvent adDataObtained;
    Dravik::AdErrorEvent adErrorDataObtained;
};

DravikState& Facade() {
    return Pellmark::FrameworkScope::Get<DravikState>();
}
Utilities::Logger& Log() {
    return Dravik::Instance().Logger();
}
MediationServiceEvents& Events() {
    return Facade().events;
}

// Stops at INT32_MIN because signed overflow is undefined, and a kind that keeps failing goes on
// counting down below zero.
int32_t Decremented(int32_t value) {
    return value == INT32_MIN ? value : value - 1;
}

// --- the store ---

Pellmark::Kelmo& Store() {
    DravikState& state = Facade();
    if (state.store == nullptr)
        state.store = Pellmark::Kelmo::Preferences(Dravik::kStoreId, {}, false);
    return *state.store;
}

// A stored value of the wrong type is reported and read as the default; it stays stored until replaced.
template <class T>
T ReadStored(const char* key, T defaultValue) {
    try {
        return Store().Get<T>(key, defaultValue);
    } catch (const Pellmark::KelmoTypeError& error) {
        Log().Error(std::string("Stored value ") + key + " is unreadable (" + error.what() +
                    "); using its default.");
        return defaultValue;
    }
}

// A missing or unreadable time reads as the current time, so the cool-down worked out from it is
// about zero and not a long block.
Engine::DateTime ReadTime(const char* key) {
    return ReadStored<Engine::DateTime>(key, DravikTime::UtcNow());
}

void WriteTime(const char* key, Engine::DateTime time) {
    Store().Set(key, time);
}

Engine::DateTime SecondsFromNow(int32_t seconds) {
    return DravikTime::UtcNow() + std::chrono::seconds(seconds);
}

// --- per-kind tables ---

int32_t& Counter(Kind kind) {
    return Facade().reloadCounts[static_cast<int>(kind)];
}

// Everything the reload policy reads per kind: plain values and plain functions, one row a kind in the
// order of Kind.
struct KindTraits {
    // The raw configured number. Read it through TryCount(), and the delay below through
    // ReloadDelaySec(), which apply the bounds.
    int32_t (*tryCount)(const DravikConfig& config);
    int32_t (*reloadDelaySec)(const DravikConfig& config);
    // {0} is the full try count here, while in retryLine it is the number of tries left after the
    // current failure.
    const char* giveUpLine;
    const char* retryLine;
    const char* onlineLine;
    // The facade's own load operation, not the service's, so a retry passes through the no-ads
    // check of the kinds that have one.
    void (*load)();
    bool (*serviceLoaded)(const MediationService& service);
    // Picks the kind's event out of the set it is given; OnFailedToLoad passes the facade's set,
    // not the service's.
    Dravik::AdEvent& (*failedToLoad)(MediationServiceEvents& events);
};

// The row is chosen by position alone, so the order of the rows must follow Kind. The lambdas
// capture nothing, which is what lets them convert to the plain function pointers of KindTraits.
const KindTraits& Traits(Kind kind) {
    static const KindTraits kTraits[] = {
        {[](const DravikConfig& c) { return c.BannerReloadTryCount; },
         [](const DravikConfig& c) { return c.BannerReloadDelay; },
         "Tried {0} times for banner loading. No more trying again.", "{0} times left for trying to load banner.",
         "Reloading banner after being online", &Dravik::LoadBanner,
         [](const MediationService& s) { return s.IsBannerLoaded(); },
         [](MediationServiceEvents& e) -> Dravik::AdEvent& { return e.BannerFailedToLoad; }},
        {[](const DravikConfig& c) { return c.InterstitialReloadTryCount; },
         [](const DravikConfig& c) { return c.InterstitialReloadDelay; },
         "Tried {0} times for interstitial loading. No more trying again.",
         "{0} times left for trying to load interstitial.", "Reloading interstitial after being online",
         &Dravik::LoadInterstitial, [](const MediationService& s) { return s.IsInterstitialLoaded(); },
         [](MediationServiceEvents& e) -> Dravik::AdEvent& { return e.InterstitialFailedToLoad; }},
        {[](const DravikConfig& c) { return c.RewardedVideoReloadTryCount; },
         [](const DravikConfig& c) { return c.RewardedVideoReloadDelay; },
         "Tried {0} times for rewarded video loading. No more trying again.",
         "{0} times left for trying to load rewarded video.", "Reloading rewarded video after being online",
         &Dravik::LoadRewardedVideo, [](const MediationService& s) { return s.IsRewardedVideoLoaded(); },
         [](MediationServiceEvents& e) -> Dravik::AdEvent& { return e.RewardedVideoFailedToLoad; }},
        {[](const DravikConfig& c) { return c.AppOpenReloadTryCount; },
         [](const DravikConfig& c) { return c.AppOpenReloadDelay; },
         "Tried {0} times for open ads loading. No more trying again.", "{0} times left for trying to load open ads.",
         "Reloading app open after being online", &Dravik::LoadAppOpen,
         [](const MediationService& s) { return s.IsAppOpenLoaded(); },
         [](MediationServiceEvents& e) -> Dravik::AdEvent& { return e.AppOpenFailedToLoad; }},
    };
    return kTraits[static_cast<int>(kind)];
}

// Clamped at each read, so a value changed after ClampReloadSettings has run still cannot leave
// the bounds. A configured -3 counts as 0: the first failed load gives up at once.
int32_t TryCount(Kind kind) {
    return std::clamp(Traits(kind).tryCount(Dravik::ConfigOrDefaults()), 0, DravikConfig::kMaxReloadTryCount);
}

int32_t ReloadDelaySec(Kind kind) {
    return std::clamp(Traits(kind).reloadDelaySec(Dravik::ConfigOrDefaults()), 0, DravikConfig::kMaxReloadDelaySec);
}

void Load(Kind kind) {
    Traits(kind).load();
}

// Without a service a kind counts as not loaded.
bool ServiceLoaded(Kind kind) {
    const MediationService* service = Facade().service;
    return service != nullptr && Traits(kind).serviceLoaded(*service);
}

// --- loads and retries ---

void OnLoaded(Kind kind, Dravik::AdEvent& loaded) {
    // Listeners run before the refill, so inside the event the reload count still shows the tries
    // that were left before this success.
    loaded.Raise();
    Counter(kind) = TryCount(kind);
}

// The planned retry: the facade's load operation after the delay in scaled game time (it stands still while
// the time scale is 0), so the no-ads switch is tested again when it fires.
Engine::Routine RetryAfter(Kind kind, double delaySec) {
    // kind and delaySec are taken by value because the routine lives on after OnFailedToLoad has
    // returned.
    co_await Engine::WaitForSeconds{delaySec};
    Load(kind);
}

// With a try count of 3, the first three failures find 3, 2 and 1 tries left and each plans a
// retry. The fourth finds 0, logs the give-up line and leaves the counter at -1. A successful load
// in between sets it back to 3.
void OnFailedToLoad(Kind kind) {
    Traits(kind).failedToLoad(Events()).Raise();
    // Returning before the counter is touched means that a failure while offline costs no try
    // here. The public event has been raised already, so listeners hear of it either way.
    if (Pellmark::InternetConnectionManager::NetworkReachability() ==
        Engine::NetworkReachability::NotReachable) {
        return;  // the next change to reachable reloads the kind
    }
    int32_t& counter = Counter(kind);
    // The value before the decrement decides whether to retry; the value after it is what the log
    // shows. With 1 left, the retry is still made and the log says 0.
    const int32_t triesLeft = counter;
    counter = Decremented(triesLeft);
    if (triesLeft <= 0) {
        Log().Error(Traits(kind).giveUpLine, TryCount(kind));
        return;
    }
    Log().Debug(Traits(kind).retryLine, counter);
    Pellmark::Coroutines::Start(RetryAfter(kind, ReloadDelaySec(kind)));
}

// Spends a try from the same counter as failed loads. With 1 left the kind is loaded and 0 remain;
// with 0 left nothing is loaded, so a kind that has given up is not revived by a returning
// connection.
void ReloadWhenOnline(Kind kind) {
    if (ServiceLoaded(kind))
        return;
    int32_t& counter = Counter(kind);
    const int32_t triesLeft = counter;
    counter = Decremented(triesLeft);
    if (triesLeft <= 0)
        return;
    Log().Debug(Traits(kind).onlineLine);
    Load(kind);
}

void OnNetworkReachabilityChanged(Engine::NetworkReachability reachability) {
    const bool online = reachability != Engine::NetworkReachability::NotReachable;
    Log().Debug(std::string("Game is ") + (online ? "ONLINE" : "OFFLINE"));
    const MediationService* service = Facade().service;
    // Until the service is ready a change is only logged; the automatic first loads belong to
    // OnServiceReady.
    if (!online || service == nullptr || !service->Ready())
        return;
    // The facade's loads would refuse these kinds under no-ads anyway, but ReloadWhenOnline would
    // already have spent a try on each. Skipping it leaves their counters alone.
    if (!Facade().noAds) {
        ReloadWhenOnline(Kind::Banner);
        ReloadWhenOnline(Kind::Interstitial);
        ReloadWhenOnline(Kind::AppOpen);
    }
    ReloadWhenOnline(Kind::RewardedVideo);
}

// --- shows and closes ---

double Cooldown(const char* key) {
    return DravikTime::SecondsBetween(ReadTime(key), DravikTime::UtcNow());
}

// Interstitial and app-open: the service's failed show, or a show asked for during the cool-down.
void OnCappedKindFailedToShow(Kind kind) {
    const bool interstitial = kind == Kind::Interstitial;
    (interstitial ? Events().InterstitialFailedToShow : Events().AppOpenFailedToShow).Raise();
    // Read after the listeners have run, so a show time they changed is taken into account.
    const double cooldownSec = interstitial ? Dravik::InterstitialCooldown() : Dravik::AppOpenCooldown();
    if (cooldownSec > 0.0) {
        Log().Error(interstitial ? "Can't show interstitial. Wait {0} seconds..."
                                 : "Can't show open ads. Wait {0} seconds...",
                    Engine::ToString(cooldownSec, "F1"));
        return;
    }
    const DravikConfig& config = Dravik::ConfigOrDefaults();
    if (interstitial ? config.AutoLoadInterstitialAfterClose : config.AutoLoadAppOpenAfterClose)
        Load(kind);
}

void OnFullScreenShown(Dravik::AdEvent& shown) {
    shown.Raise();
    const MediationService* service = Facade().service;
    // Asked before HideBanner, because afterwards the service could no longer tell whether the
    // banner had been visible, and the close would not know to bring it back.
    const bool bannerShowing = service != nullptr && service->IsBannerShowing();
    Facade().showBannerAfterFullScreen = bannerShowing;
    if (bannerShowing)
        Dravik::HideBanner();
}

// The order matters to listeners: the new show time is stored before InterstitialClosed is raised,
// so a listener that asks for the cool-down or tries another show already meets the cap. Loading
// and the banner's return follow the event.
void OnInterstitialClosed() {
    const DravikConfig& config = Dravik::ConfigOrDefaults();
    // The cap depends on the auto-load setting. With it on and InterstitialShowCap at 30, shows
    // are refused for the next 30 s; with it off, the stored show time stays as it was.
    if (config.AutoLoadInterstitialAfterClose) {
        WriteTime(Dravik::kNextInterstitialShowTimeKey, SecondsFromNow(config.InterstitialShowCap));
        Log().Debug("NextInterstitialShowTime is " +
                    DravikTime::ToInvariantText(Dravik::NextInterstitialShowTime()));
    }
    Events().InterstitialClosed.Raise();
    if (config.AutoLoadInterstitialAfterClose) {
        Log().Debug("AutoLoadInterstitialAfterClose is enabled. Loading interstitial automatically.");
        Dravik::LoadInterstitial();
    }
    // ShowBanner tests no-ads again, so an item added while the ad was on screen keeps the banner
    // away.
    if (Facade().showBannerAfterFullScreen)
        Dravik::ShowBanner(std::nullopt);
}

// Follows the same order as OnInterstitialClosed, with its own cap and key. It has no banner step,
// since an app-open show neither hides the banner nor records its state.
void OnAppOpenClosed() {
    const DravikConfig& config = Dravik::ConfigOrDefaults();
    if (config.AutoLoadAppOpenAfterClose) {
        WriteTime(Dravik::kNextAppOpenShowTimeKey, SecondsFromNow(config.AppOpenShowCap));
        Log().Debug("NextAppOpenShowTime is " + DravikTime::ToInvariantText(Dravik::NextAppOpenShowTime()));
    }
    Events().AppOpenClosed.Raise();
    if (config.AutoLoadAppOpenAfterClose) {
        Log().Debug("AutoLoadAppOpenAfterClose is enabled. Loading open ads automatically.");
        Dravik::LoadAppOpen();
    }
}

// The pair is taken out before any of it runs, so a callback that shows the next rewarded video keeps the
// pair it hands over, and a callback that throws cannot be called a second time.
RewardedPair TakeRewardedPair() {
    return std::exchange(Facade().rewarded, RewardedPair{});
}

// Runs after a close, watched or not, and after a failed show. The load is asked for last, once
// the callbacks and the public event are done.
void AutoLoadRewardedVideo() {
    if (!Dravik::ConfigOrDefaults().AutoLoadRewardedVideoAfterClose)
        return;
    Log().Debug("AutoLoadRewardedVideoAfterClose is enabled. Loading rewarded video automatically.");
    Dravik::LoadRewardedVideo();
}

void OnRewardedVideoFailedToShow() {
    RewardedPair pair = TakeRewardedPair();
    if (pair.aborted)
        pair.aborted();
    Events().RewardedVideoFailedToShow.Raise();
    AutoLoadRewardedVideo();
}

// The caller's callback runs first, then the public event with the same flag, then the next load,
// then the banner. A callback may therefore grant the reward before other listeners react to the
// close.
void OnRewardedVideoClosed(bool watched) {
    RewardedPair pair = TakeRewardedPair();
    if (watched) {
        if (pair.watched)
            pair.watched();
    } else if (pair.aborted) {
        pair.aborted();
    }
    Events().RewardedVideoClosed.Raise(watched);
    AutoLoadRewardedVideo();
    if (Facade().showBannerAfterFullScreen)
        Dravik::ShowBanner(std::nullopt);
}

// --- start-up ---

void Finish(InitializationResult result) {
    if (Facade().initEvent)
        Facade().initEvent(result);
}

// Args must be spelled out at the call when the event carries arguments, as in Handler<bool>,
// while F is deduced from the lambda. The state's address goes into the callback together with the
// function.
template <class... Args, class F>
Pellmark::Callback<Args...> Handler(F function) {
    return Pellmark::Callback<Args...>(&Facade(), std::move(function));
}

// Joins two sets of the same type: `in` belongs to the service, and Events() inside the handlers
// is the facade's. Plain events are passed straight on. Loads, failures, shows and closes go
// through the functions above, which raise the facade's event themselves, so raising it here as
// well would notify listeners twice.
void RegisterEvents(MediationService& service) {
    Log().Debug("Registering events...");
    MediationServiceEvents& in = service.Events();
    in.BannerLoaded.Subscribe(Handler([] {
        OnLoaded(Kind::Banner, Events().BannerLoaded);
        // The setting is read when the banner arrives, not at registration. OnLoaded has raised
        // the public event by then, so BannerLoaded comes before the show.
        if (Dravik::ConfigOrDefaults().AutoShowBannerAfterLoad)
            Dravik::ShowBanner(std::nullopt);
    }));
    in.BannerFailedToLoad.Subscribe(Handler([] { OnFailedToLoad(Kind::Banner); }));
    in.BannerShown.Subscribe(Handler([] { Events().BannerShown.Raise(); }));
    in.BannerHidden.Subscribe(Handler([] { Events().BannerHidden.Raise(); }));
    in.BannerDestroyed.Subscribe(Handler([] { Events().BannerDestroyed.Raise(); }));
    in.BannerClicked.Subscribe(Handler([] { Events().BannerClicked.Raise(); }));
    in.BannerLoadedStatusChanged.Subscribe(Handler([] { Events().BannerLoadedStatusChanged.Raise(); }));

    in.InterstitialLoaded.Subscribe(
        Handler([] { OnLoaded(Kind::Interstitial, Events().InterstitialLoaded); }));
    in.InterstitialFailedToLoad.Subscribe(Handler([] { OnFailedToLoad(Kind::Interstitial); }));
    in.InterstitialShown.Subscribe(Handler([] { OnFullScreenShown(Events().InterstitialShown); }));
    in.InterstitialFailedToShow.Subscribe(Handler([] { OnCappedKindFailedToShow(Kind::Interstitial); }));
    in.InterstitialClicked.Subscribe(Handler([] { Events().InterstitialClicked.Raise(); }));
    in.InterstitialClosed.Subscribe(Handler([] { OnInterstitialClosed(); }));
    in.InterstitialLoadedStatusChanged.Subscribe(
        Handler([] { Events().InterstitialLoadedStatusChanged.Raise(); }));

    in.RewardedVideoLoaded.Subscribe(
        Handler([] { OnLoaded(Kind::RewardedVideo, Events().RewardedVideoLoaded); }));
    in.RewardedVideoFailedToLoad.Subscribe(Handler([] { OnFailedToLoad(Kind::RewardedVideo); }));
    in.RewardedVideoShown.Subscribe(Handler([] { OnFullScreenShown(Events().RewardedVideoShown); }));
    in.RewardedVideoFailedToShow.Subscribe(Handler([] { OnRewardedVideoFailedToShow(); }));
    in.RewardedVideoClicked.Subscribe(Handler([] { Events().RewardedVideoClicked.Raise(); }));
    in.RewardedVideoClosed.Subscribe(Handler<bool>([](bool watched) { OnRewardedVideoClosed(watched); }));
    in.RewardedVideoLoadedStatusChanged.Subscribe(
        Handler([] { Events().RewardedVideoLoadedStatusChanged.Raise(); }));

    in.AppOpenLoaded.Subscribe(Handler([] { OnLoaded(Kind::AppOpen, Events().AppOpenLoaded); }));
    in.AppOpenFailedToLoad.Subscribe(Handler([] { OnFailedToLoad(Kind::AppOpen); }));
    in.AppOpenShown.Subscribe(Handler([] { Events().AppOpenShown.Raise(); }));  // the banner is left alone
    in.AppOpenFailedToShow.Subscribe(Handler([] { OnCappedKindFailedToShow(Kind::AppOpen); }));
    in.AppOpenClicked.Subscribe(Handler([] { Events().AppOpenClicked.Raise(); }));
    in.AppOpenClosed.Subscribe(Handler([] { OnAppOpenClosed(); }));
    in.AppOpenLoadedStatusChanged.Subscribe(Handler([] { Events().AppOpenLoadedStatusChanged.Raise(); }));

    // The revenue and ad-event reports hang on these three; the loaded record has no facade event. A
    // service that raises one without its record gets the facade event only.
    in.AdDataInitialized.Subscribe(Handler<std::shared_ptr<AdData>>([](std::shared_ptr<AdData> data) {
        if (data != nullptr)
            DravikUtility::SendAdData(*data);
    }));
    in.AdErrorDataInitialized.Subscribe(Handler<std::shared_ptr<AdData>, std::shared_ptr<AdErrorData>>(
        [](std::shared_ptr<AdData> data, std::shared_ptr<AdErrorData> error) {
            // Raised ahead of the null check, so listeners must be ready for either record to be
            // null.
            Facade().adErrorDataObtained.Raise(data, error);
            if (data != nullptr && error != nullptr)
                DravikUtility::SendAdErrorData(*data, *error);
        }));
    in.RevenueDataObtained.Subscribe(Handler<std::shared_ptr<AdData>>([](std::shared_ptr<AdData> data) {
        Facade().adDataObtained.Raise(data);
        if (data != nullptr)
            DravikUtility::ProcessAndSendRevenueData(*data);
    }));
}

// The advertising id may come back on another thread: there it only sets the atomic flag and queues its
// log line for the main thread. The test-device list is copied here, on the main thread.
void CheckTesterDevice() {
    Pellmark::MainThreadDispatcher::Instance();  // the queue drains on its component: make it here
    std::vector<std::string> testDeviceIds = Dravik::ConfigOrDefaults().TestDeviceIds;
    std::shared_ptr<std::atomic<bool>> isTesterDevice = Facade().isTesterDevice;
    Pellmark::AdIdUtility::FetchAndDo(
        [testDeviceIds = std::move(testDeviceIds), isTesterDevice](std::optional<std::string> adId) {
            const char* message = "Ad ID isn't in the testers list.";
            // Tested before the list is searched, so an empty entry among the test devices can
            // never match an empty id.
            if (!adId || adId->empty()) {
                message = "Ad ID is invalid.";
            } else if (std::find(testDeviceIds.begin(), testDeviceIds.end(), *adId) != testDeviceIds.end()) {
                // The answer only ever sets the flag. An id that is not listed does not clear a
                // true value stored through SetIsTesterDevice.
                isTesterDevice->store(true);
                message = "Ad ID is in the testers list.";
            }
            // message points at a string literal, so the queued function can use it after this
            // callback has returned.
            Pellmark::MainThreadDispatcher::Enqueue(
                std::function<void()>([message] { Dravik::Instance().Logger().Debug(message); }));
        });
}

// False when no item is configured, which leaves ads on.
bool OwnsNoAdsItem() {
    const std::shared_ptr<Pellmark::Item>& item = Dravik::ConfigOrDefaults().NoAdsItem();
    return item != nullptr && Pellmark::Fendrel::HasItem(item->Id());
}

// Runs for each item added to the inventory and acts only on the configured no-ads item.
void OnItemAdded(const std::string& itemId, int) {
    const std::shared_ptr<Pellmark::Item>& item = Dravik::ConfigOrDefaults().NoAdsItem();
    if (itemId.empty() || item == nullptr || itemId != item->Id())
        return;
    // Set before the banner is removed, so a load or show requested meanwhile is refused.
    // HideBanner and DestroyBanner do not test the flag and still reach the service.
    Facade().noAds = true;
    Dravik::HideBanner();
    Dravik::DestroyBanner();
    Log().Debug("NoAds: {0}", true);
}

// Asks the inventory again instead of clearing the flag, because the removed item may be a
// different one, or one of several copies, and the player still owns the no-ads item.
void OnItemRemoved(const std::string&, int) {
    Facade().noAds = OwnsNoAdsItem();
    Log().Debug("NoAds: {0}", Facade().noAds);
}

// The first save after a successful start ends the first session: from then on FirstSession()
// returns false, even within the same run.
void OnSave() {
    Store().Set(Dravik::kFirstSessionKey, false);
    Store().Save();
}

// Ends the start. A failed service reports and returns before any inventory or save subscription
// is made. Otherwise ownership of the no-ads item is settled first, because the loads below test
// it, and the result is reported last.
void OnServiceReady(InitializationResult result) {
    MediationService& service = *Facade().service;
    if (result == InitializationResult::FailedToInitialize) {
        Log().Error(service.ServiceTypeName() + " Service initialization failed.");
        Finish(InitializationResult::FailedToInitialize);
        return;
    }
    const DravikConfig& config = Dravik::ConfigOrDefaults();
    Facade().noAds = OwnsNoAdsItem();
    Pellmark::Fendrel::ItemAdded().Subscribe(&OnItemAdded);
    Pellmark::Fendrel::ItemRemoved().Subscribe(&OnItemRemoved);
    Log().Debug("NoAds Status: {0}", Facade().noAds);
    Pellmark::GlobalEventsManager::Save().Subscribe(&OnSave);
    if (!Facade().noAds) {
        if (config.AutoLoadBannerAfterInit) {
            Log().Debug("AutoLoadBannerAfterInit is enabled. Loading banner automatically.");
            Dravik::LoadBanner();
        }
        // The first session has its own caps, counted from the moment the service is ready. With
        // FirstInterstitialShowCap at 60, no interstitial is shown in the first 60 s. Later
        // sessions keep the times already stored.
        if (Dravik::FirstSession()) {
            WriteTime(Dravik::kNextInterstitialShowTimeKey, SecondsFromNow(config.FirstInterstitialShowCap));
            WriteTime(Dravik::kNextAppOpenShowTimeKey, SecondsFromNow(config.FirstAppOpenShowCap));
        }
        Log().Debug("NextInterstitialShowTime is " +
                    DravikTime::ToInvariantText(Dravik::NextInterstitialShowTime()));
        Log().Debug("NextAppOpenShowTime is " + DravikTime::ToInvariantText(Dravik::NextAppOpenShowTime()));
        if (config.AutoLoadInterstitialAfterInit) {
            Log().Debug("AutoLoadInterstitialAfterInit is enabled. Loading interstitial automatically.");
            Dravik::LoadInterstitial();
        }
        if (config.AutoLoadAppOpenAfterInit) {
            Log().Debug("AutoLoadAppOpenAfterInit is enabled. Loading app open automatically.");
            Dravik::LoadAppOpen();
        }
    }
    // Outside the no-ads block, because rewarded video stays available to owners of the no-ads
    // item.
    if (config.AutoLoadRewardedVideoAfterInit) {
        Log().Debug("AutoLoadRewardedVideoAfterInit is enabled. Loading rewarded video automatically.");
        Dravik::LoadRewardedVideo();
    }
    // Waiters are told once the first loads have been requested; the ads themselves may still be
    // loading.
    Finish(InitializationResult::Initialized);
}

void InitializeService(MediationService& service) {
    Log().Debug("Initializing Service: " + service.ServiceTypeName());
    // Subscribed before the service starts. The handler checks Ready() itself, so changes that
    // come too early do no harm to the start.
    Pellmark::InternetConnectionManager::NetworkReachabilityChanged().Subscribe(
        &OnNetworkReachabilityChanged);
    service.Initialize();
    service.WhenReady(&OnServiceReady);
}

// The last step before the service starts, reached after Quellin and Fendrel have both answered.
// Events are connected and the counters filled before the service is initialised, so a load result
// that comes straight away finds its handler and a full set of tries.
void InitializeInternal() {
    // The remote values are in place now; keep the reload settings within their bounds.
    if (DravikConfig* config = Dravik::Config()) {
        for (const std::string& warning : config->ClampReloadSettings())
            Log().Warning(warning);
    }
    MediationService& service = *Facade().service;
    RegisterEvents(service);
    CheckTesterDevice();
    Counter(Kind::Banner) = TryCount(Kind::Banner);
    Counter(Kind::Interstitial) = TryCount(Kind::Interstitial);
    Counter(Kind::RewardedVideo) = TryCount(Kind::RewardedVideo);
    Counter(Kind::AppOpen) = TryCount(Kind::AppOpen);
    InitializeService(service);
}

// The result is ignored: the start goes on even if Fendrel failed to initialise.
void AfterFendrel(InitializationResult) {
    InitializeInternal();
}

// Also ignores its result, so a failed Quellin does not stop the ads. WhenReady is called whether
// or not the warning was logged; the test above it only decides on the warning.
void AfterQuellin(InitializationResult) {
    if (!Pellmark::Fendrel::Instance().Ready()) {
        Log().Warning("Fendrel is required for Dravik. Will continue after Fendrel initialization");
    }
    Pellmark::Fendrel::Instance().WhenReady(&AfterFendrel);
}

}  // namespace

// --- registration and start-up ---

void Dravik::RegisterService(MediationService& service) {
    DravikState& state = Facade();
    if (state.service == nullptr)
        state.service = &service;
}

Dravik::MediationService* Dravik::Service() {
    return Facade().service;
}

void Dravik::OpenDebugMenu() {
    if (MediationService* service = Facade().service)
        service->OpenDebugMenu();
}

// Starts a chain of waits: Quellin, then Fendrel, then InitializeInternal, then the service, whose
// readiness calls Finish. The callback is stored first because every way out reports through it.
void Dravik::Initialize(Pellmark::SetResult setResult) {
    DravikState& state = Facade();
    state.initEvent = std::move(setResult);
    if (state.service == nullptr) {
        // Waiters get the failure before the exception leaves, so they are not kept waiting for a
        // start that will not happen.
        state.initEvent(InitializationResult::FailedToInitialize);
        throw NullReferenceException(kNoServiceMessage);
    }
    QuellinModule::Quellin& quellin = QuellinModule::Quellin::Instance();
    if (!quellin.Ready()) {
        Logger().Warning("Quellin is required for Dravik. Will continue after Quellin initialization");
    }
    quellin.WhenReady(&AfterQuellin);
}

void Dravik::Inject() {
    DravikConfig* config = Config();
    if (config == nullptr)
        return;  // the start reports the missing asset
    // Must come before Initialize, whose wait for Quellin is what lets InitializeInternal count on
    // the remote values.
    QuellinModule::Quellin::RegisterConfig(config);
    if (config->AutoInitialize) {
        Instance().Logger().Info("Auto Initializing");
        Instance().Initialize();
    }
}

void Dravik::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "Dravik", &Dravik::Inject,
                                        Pellmark::LoadOrder::kModules);
}

// --- ad operations ---

void Dravik::LoadBanner() {
    if (Facade().noAds)
        return;
    if (MediationService* service = Facade().service)
        service->LoadBanner();
}

void Dravik::ShowBanner(AdTag adTag) {
    if (Facade().noAds)
        return;
    if (MediationService* service = Facade().service)
        service->ShowBanner(std::move(adTag));
}

// Has no no-ads test on purpose of order: OnItemAdded calls it when the flag is already set, and a
// test would leave the banner on screen.
void Dravik::HideBanner() {
    if (MediationService* service = Facade().service)
        service->HideBanner();
}

void Dravik::DestroyBanner() {
    if (MediationService* service = Facade().service)
        service->DestroyBanner();
}

void Dravik::LoadInterstitial() {
    if (Facade().noAds)
        return;
    if (MediationService* service = Facade().service)
        service->LoadInterstitial();
}

// Has three outcomes. Under no-ads it returns without raising an event, so a caller that waits for
// a close or a failure should check NoAds() first. During the cool-down it raises
// InterstitialFailedToShow and the service is not asked. Otherwise the service takes the show
// over.
void Dravik::ShowInterstitial(AdTag adTag) {
    if (Facade().noAds)
        return;
    if (InterstitialCooldown() > 0.0) {
        OnCappedKindFailedToShow(Kind::Interstitial);
        return;
    }
    if (MediationService* service = Facade().service)
        service->ShowInterstitial(std::move(adTag));
}

void Dravik::LoadRewardedVideo() {
    if (MediationService* service = Facade().service)
        service->LoadRewardedVideo();
}

// The pair is stored before the service is called, so a failure reported during the call finds its
// callback. A further call replaces a pair that is still pending, and the replaced callbacks are
// not run.
void Dravik::ShowRewardedVideo(RewardCallback onSuccessCallback, RewardCallback onFailCallback, AdTag adTag) {
    Facade().rewarded = RewardedPair{std::move(onSuccessCallback), std::move(onFailCallback)};
    if (MediationService* service = Facade().service)
        service->ShowRewardedVideo(std::move(adTag));
}

void Dravik::LoadAppOpen() {
    if (Facade().noAds)
        return;
    if (MediationService* service = Facade().service)
        service->LoadAppOpen();
}

// Works like ShowInterstitial, with the app-open cool-down and AppOpenFailedToShow.
void Dravik::ShowAppOpen(AdTag adTag) {
    if (Facade().noAds)
        return;
    if (AppOpenCooldown() > 0.0) {
        OnCappedKindFailedToShow(Kind::AppOpen);
        return;
    }
    if (MediationService* service = Facade().service)
        service->ShowAppOpen(std::move(adTag));
}

// --- state read through to the service ---

namespace {

// Reads one value through a member pointer. Without a service it returns T{}, which is a null
// pointer for the records and false for the flags, so callers must check a record before using it.
template <class T>
T Ask(T (MediationService::*member)() const) {
    const MediationService* service = Facade().service;
    return service != nullptr ? (service->*member)() : T{};
}

}  // namespace

std::shared_ptr<AdData> Dravik::BannerData() {
    return Ask(&MediationService::BannerData);
}
std::shared_ptr<AdErrorData> Dravik::BannerErrorData() {
    return Ask(&MediationService::BannerErrorData);
}
std::shared_ptr<AdData> Dravik::InterstitialData() {
    return Ask(&MediationService::InterstitialData);
}
std::shared_ptr<AdErrorData> Dravik::InterstitialErrorData() {
    return Ask(&MediationService::InterstitialErrorData);
}
std::shared_ptr<AdData> Dravik::RewardedVideoData() {
    return Ask(&MediationService::RewardedVideoData);
}
std::shared_ptr<AdErrorData> Dravik::RewardedVideoErrorData() {
    return Ask(&MediationService::RewardedVideoErrorData);
}
std::shared_ptr<AdData> Dravik::AppOpenData() {
    return Ask(&MediationService::AppOpenData);
}
std::shared_ptr<AdErrorData> Dravik::AppOpenErrorData() {
    return Ask(&MediationService::AppOpenErrorData);
}
bool Dravik::IsBannerShowing() {
    return Ask(&MediationService::IsBannerShowing);
}
bool Dravik::IsInterstitialShowing() {
    return Ask(&MediationService::IsInterstitialShowing);
}
bool Dravik::IsRewardedVideoShowing() {
    return Ask(&MediationService::IsRewardedVideoShowing);
}
bool Dravik::IsAppOpenShowing() {
    return Ask(&MediationService::IsAppOpenShowing);
}
bool Dravik::IsBannerLoaded() {
    return Ask(&MediationService::IsBannerLoaded);
}
bool Dravik::IsInterstitialLoaded() {
    return Ask(&MediationService::IsInterstitialLoaded);
}
bool Dravik::IsRewardedVideoLoaded() {
    return Ask(&MediationService::IsRewardedVideoLoaded);
}
bool Dravik::IsAppOpenLoaded() {
    return Ask(&MediationService::IsAppOpenLoaded);
}
bool Dravik::IsBannerLoading() {
    return Ask(&MediationService::IsBannerLoading);
}
bool Dravik::IsInterstitialLoading() {
    return Ask(&MediationService::IsInterstitialLoading);
}
bool Dravik::IsRewardedVideoLoading() {
    return Ask(&MediationService::IsRewardedVideoLoading);
}
bool Dravik::IsAppOpenLoading() {
    return Ask(&MediationService::IsAppOpenLoading);
}

// --- the facade's own state ---

const DravikConfig& Dravik::ConfigOrDefaults() {
    if (const DravikConfig* config = Config())
        return *config;
    static const DravikConfig defaults;
    return defaults;
}

bool Dravik::NoAds() {
    return Facade().noAds;
}
bool Dravik::IsTesterDevice() {
    return Facade().isTesterDevice->load();
}
// Writes the same flag as CheckTesterDevice, whose answer may come later: a false stored here
// turns true again if the device's id is in the list.
void Dravik::SetIsTesterDevice(bool value) {
    Facade().isTesterDevice->store(value);
}
bool Dravik::ShowBannerAfterInterstitialOrRewardedVideo() {
    return Facade().showBannerAfterFullScreen;
}
// Tries left, not tries made. Zero or a negative number means that the kind has stopped retrying.
int32_t Dravik::BannerReloadCount() {
    return Counter(Kind::Banner);
}
int32_t Dravik::InterstitialReloadCount() {
    return Counter(Kind::Interstitial);
}
int32_t Dravik::RewardedVideoReloadCount() {
    return Counter(Kind::RewardedVideo);
}
int32_t Dravik::AppOpenReloadCount() {
    return Counter(Kind::AppOpen);
}
Engine::DateTime Dravik::NextInterstitialShowTime() {
    return ReadTime(kNextInterstitialShowTimeKey);
}
Engine::DateTime Dravik::NextAppOpenShowTime() {
    return ReadTime(kNextAppOpenShowTimeKey);
}
double Dravik::InterstitialCooldown() {
    return Cooldown(kNextInterstitialShowTimeKey);
}
double Dravik::AppOpenCooldown() {
    return Cooldown(kNextAppOpenShowTimeKey);
}
// Makes the same test as ShowInterstitial, but says nothing about no-ads or about an ad being
// loaded.
bool Dravik::IsInterstitialCapped() {
    return InterstitialCooldown() > 0.0;
}
bool Dravik::IsAppOpenCapped() {
    return AppOpenCooldown() > 0.0;
}
// True until OnSave has stored false, and also when the stored value cannot be read.
bool Dravik::FirstSession() {
    return ReadStored<bool>(kFirstSessionKey, true);
}

// --- events ---

Dravik::AdEvent& Dravik::BannerLoaded() {
    return Events().BannerLoaded;
}
Dravik::AdEvent& Dravik::BannerFailedToLoad() {
    return Events().BannerFailedToLoad;
}
Dravik::AdEvent& Dravik::BannerShown() {
    return Events().BannerShown;
}
Dravik::AdEvent& Dravik::BannerHidden() {
    return Events().BannerHidden;
}
Dravik::AdEvent& Dravik::BannerDestroyed() {
    return Events().BannerDestroyed;
}
Dravik::AdEvent& Dravik::BannerClicked() {
    return Events().BannerClicked;
}
Dravik::AdEvent& Dravik::BannerLoadedStatusChanged() {
    return Events().BannerLoadedStatusChanged;
}
Dravik::AdEvent& Dravik::InterstitialLoaded() {
    return Events().InterstitialLoaded;
}
Dravik::AdEvent& Dravik::InterstitialFailedToLoad() {
    return Events().InterstitialFailedToLoad;
}
Dravik::AdEvent& Dravik::InterstitialShown() {
    return Events().InterstitialShown;
}
// Also raised for a show refused by the cool-down, which the service never sees.
Dravik::AdEvent& Dravik::InterstitialFailedToShow() {
    return Events().InterstitialFailedToShow;
}
Dravik::AdEvent& Dravik::InterstitialClicked() {
    return Events().InterstitialClicked;
}
Dravik::AdEvent& Dravik::InterstitialClosed() {
    return Events().InterstitialClosed;
}
Dravik::AdEvent& Dravik::InterstitialLoadedStatusChanged() {
    return Events().InterstitialLoadedStatusChanged;
}
Dravik::AdEvent& Dravik::RewardedVideoLoaded() {
    return Events().RewardedVideoLoaded;
}
Dravik::AdEvent& Dravik::RewardedVideoFailedToLoad() {
    return Events().RewardedVideoFailedToLoad;
}
Dravik::AdEvent& Dravik::RewardedVideoShown() {
    return Events().RewardedVideoShown;
}
Dravik::AdEvent& Dravik::RewardedVideoFailedToShow() {
    return Events().RewardedVideoFailedToShow;
}
Dravik::AdEvent& Dravik::RewardedVideoClicked() {
    return Events().RewardedVideoClicked;
}
// Carries true when the video was watched and false when it was aborted. The callbacks given to
// ShowRewardedVideo have already run by then.
Dravik::ClosedEvent& Dravik::RewardedVideoClosed() {
    return Events().RewardedVideoClosed;
}
Dravik::AdEvent& Dravik::RewardedVideoLoadedStatusChanged() {
    return Events().RewardedVideoLoadedStatusChanged;
}
Dravik::AdEvent& Dravik::AppOpenLoaded() {
    return Events().AppOpenLoaded;
}
Dravik::AdEvent& Dravik::AppOpenFailedToLoad() {
    return Events().AppOpenFailedToLoad;
}
Dravik::AdEvent& Dravik::AppOpenShown() {
    return Events().AppOpenShown;
}
Dravik::AdEvent& Dravik::AppOpenFailedToShow() {
    return Events().AppOpenFailedToShow;
}
Dravik::AdEvent& Dravik::AppOpenClicked() {
    return Events().AppOpenClicked;
}
Dravik::AdEvent& Dravik::AppOpenClosed() {
    return Events().AppOpenClosed;
}
Dravik::AdEvent& Dravik::AppOpenLoadedStatusChanged() {
    return Events().AppOpenLoadedStatusChanged;
}
// Raised for each revenue record before it is processed and sent; the record may be null.
Dravik::AdDataEvent& Dravik::AdDataObtained() {
    return Facade().adDataObtained;
}
Dravik::AdErrorEvent& Dravik::AdErrorDataObtained() {
    return Facade().adErrorDataObtained;
}

}  // namespace CorvaneGames::DravikModule
