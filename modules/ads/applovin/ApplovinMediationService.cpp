/*
 * Drives the four ad kinds of the AppLovin MAX SDK behind the general mediation contract. Start-up
 * runs in steps: Initialize sets the key, consent is awaited, the SDK is started, and its callback
 * applies settings, subscribes the ad callbacks and reports the result. Afterwards a load or show
 * goes out to the SDK, and the outcome comes back to a handler that updates flags and records and
 * raises events. A table with one row a kind lets the handlers be shared. SDK callbacks are moved
 * to the main thread before they touch this state, and an exception from a load becomes an
 * ordinary load failure.
 */
#include "modules/ads/applovin/ApplovinMediationService.h"

#include <thread>
#include <utility>

#include "framework/modules/QZUtility.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "modules/ads/DravikTime.h"
#include "modules/analytics/adjust/AdjustAnalyticsService.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/remoteconfig/RemoteSettingTableBuilder.h"

namespace CorvaneGames::DravikModule::Services::Applovin {
namespace {

using Sdk::AppLovin::MaxSdk;
using AdKind = MaxSdk::AdKind;
using DataUsageConsent::DataUsageConsentManager;

MaxSdk& Max() {
    return MaxSdk::Instance();
}

using Self = ApplovinMediationService;
using Config = ApplovinMediationServiceConfig;
using Plain = MediationServiceEvents::Plain;

// Everything that differs between the four kinds, as plain values and plain functions, one row a kind in
// the order of AdKind: the format tag, the message for an empty unit id, the handlers' names (as their log
// lines begin; empty where the kind has no such callback), the unit id's field, the records, flags and events
// of the kind (null where it has none), and the SDK's load (none for banners, which the SDK loads when it
// creates them).
struct KindTraits {
    // The rows are filled by position and many neighbours have the same type, so two swapped
    // entries would still compile. A field added here needs its value at the same place in each
    // row.
    const char* format;
    const char* invalidIdMessage;
    const char* loadedName;
    const char* loadFailedName;
    const char* displayedName;
    const char* displayFailedName;
    const char* clickedName;
    const char* hiddenName;
    const char* revenuePaidName;
    // Returns a reference into the given configuration, so the configuration must outlive its use.
    const std::string& (*unitId)(const Config& config);
    std::shared_ptr<AdData> (*data)(const Self& service);
    void (*setData)(Self& service, std::shared_ptr<AdData> data);
    void (*setErrorData)(Self& service, std::shared_ptr<AdErrorData> data);
    // Goes through the service's virtual getter: for the full-screen kinds that asks the SDK, for
    // the banner it reads the stored flag.
    bool (*loaded)(const Self& service);
    bool (*loading)(const Self& service);
    void (*setLoading)(Self& service, bool value);
    void (*setShowing)(Self& service, bool value);
    // A null pointer in the banner's row, so LoadFullScreen must not be called for a banner.
    void (*load)(MaxSdk& max, const std::string& unit);
    Plain& (*loadedEvent)(MediationServiceEvents& events);
    Plain& (*statusEvent)(MediationServiceEvents& events);
    Plain& (*loadFailedEvent)(MediationServiceEvents& events);
    Plain& (*shownEvent)(MediationServiceEvents& events);
    // A pointer rather than a reference because a kind may have no such event; callers test it
    // before raising.
    Plain* (*showFailedEvent)(MediationServiceEvents& events);
    Plain& (*clickedEvent)(MediationServiceEvents& events);
    Plain* (*closedEvent)(MediationServiceEvents& events);  // the rewarded video's close carries the reward
};

// Looks up the row that lets one handler serve several kinds. The table is built once, on the
// first call, and the returned reference stays valid afterwards.
const KindTraits& Traits(AdKind kind) {
    static const KindTraits kTraits[] = {
        {Self::kBannerFormat, "Banner ID is invalid", "OnBannerAdLoaded", "OnBannerAdLoadFailed", "", "",
         "OnBannerAdClicked", "", "OnBannerAdRevenuePaid",
         [](const Config& c) -> const std::string& { return c._androidBannerAdUnitID; },
         [](const Self& s) { return s.BannerData(); },
         [](Self& s, std::shared_ptr<AdData> d) { s.SetBannerData(std::move(d)); },
         [](Self& s, std::shared_ptr<AdErrorData> d) { s.SetBannerErrorData(std::move(d)); },
         [](const Self& s) { return s.IsBannerLoaded(); }, [](const Self& s) { return s.IsBannerLoading(); },
         [](Self& s, bool v) { s.SetIsBannerLoading(v); }, [](Self& s, bool v) { s.SetIsBannerShowing(v); },
         nullptr, [](MediationServiceEvents& e) -> Plain& { return e.BannerLoaded; },
         [](MediationServiceEvents& e) -> Plain& { return e.BannerLoadedStatusChanged; },
         [](MediationServiceEvents& e) -> Plain& { return e.BannerFailedToLoad; },
         [](MediationServiceEvents& e) -> Plain& { return e.BannerShown; },
         [](MediationServiceEvents&) -> Plain* { return nullptr; },
         [](MediationServiceEvents& e) -> Plain& { return e.BannerClicked; },
         [](MediationServiceEvents&) -> Plain* { return nullptr; }},
        {Self::kInterstitialFormat, "Interstitial ID is invalid", "OnInterstitialLoaded", "OnInterstitialLoadFailed",
         "OnInterstitialDisplayed", "OnInterstitialAdFailedToDisplay", "OnInterstitialClicked",
         "OnInterstitialHidden", "OnInterstitialRevenuePaid",
         [](const Config& c) -> const std::string& { return c._androidInterstitialAdUnitID; },
         [](const Self& s) { return s.InterstitialData(); },
         [](Self& s, std::shared_ptr<AdData> d) { s.SetInterstitialData(std::move(d)); },
         [](Self& s, std::shared_ptr<AdErrorData> d) { s.SetInterstitialErrorData(std::move(d)); },
         [](const Self& s) { return s.IsInterstitialLoaded(); },
         [](const Self& s) { return s.IsInterstitialLoading(); },
         [](Self& s, bool v) { s.SetIsInterstitialLoading(v); },
         [](Self& s, bool v) { s.SetIsInterstitialShowing(v); },
         [](MaxSdk& max, const std::string& unit) { max.LoadInterstitial(unit); },
         [](MediationServiceEvents& e) -> Plain& { return e.InterstitialLoaded; },
         [](MediationServiceEvents& e) -> Plain& { return e.InterstitialLoadedStatusChanged; },
         [](MediationServiceEvents& e) -> Plain& { return e.InterstitialFailedToLoad; },
         [](MediationServiceEvents& e) -> Plain& { return e.InterstitialShown; },
         [](MediationServiceEvents& e) -> Plain* { return &e.InterstitialFailedToShow; },
         [](MediationServiceEvents& e) -> Plain& { return e.InterstitialClicked; },
         [](MediationServiceEvents& e) -> Plain* { return &e.InterstitialClosed; }},
        {Self::kRewardedVideoFormat, "Rewarded Video ID is invalid", "OnRewardedAdLoaded", "OnRewardedAdLoadFailed",
         "OnRewardedAdDisplayed", "OnRewardedAdFailedToDisplay", "OnRewardedAdClicked", "OnRewardedAdHidden",
         "OnRewardedAdRevenuePaid",
         [](const Config& c) -> const std::string& { return c._androidRewardedVideoAdUnitID; },
         [](const Self& s) { return s.RewardedVideoData(); },
         [](Self& s, std::shared_ptr<AdData> d) { s.SetRewardedVideoData(std::move(d)); },
         [](Self& s, std::shared_ptr<AdErrorData> d) { s.SetRewardedVideoErrorData(std::move(d)); },
         [](const Self& s) { return s.IsRewardedVideoLoaded(); },
         [](const Self& s) { return s.IsRewardedVideoLoading(); },
         [](Self& s, bool v) { s.SetIsRewardedVideoLoading(v); },
         [](Self& s, bool v) { s.SetIsRewardedVideoShowing(v); },
         [](MaxSdk& max, const std::string& unit) { max.LoadRewardedAd(unit); },
         [](MediationServiceEvents& e) -> Plain& { return e.RewardedVideoLoaded; },
         [](MediationServiceEvents& e) -> Plain& { return e.RewardedVideoLoadedStatusChanged; },
         [](MediationServiceEvents& e) -> Plain& { return e.RewardedVideoFailedToLoad; },
         [](MediationServiceEvents& e) -> Plain& { return e.RewardedVideoShown; },
         [](MediationServiceEvents& e) -> Plain* { return &e.RewardedVideoFailedToShow; },
         [](MediationServiceEvents& e) -> Plain& { return e.RewardedVideoClicked; },
         [](MediationServiceEvents&) -> Plain* { return nullptr; }},
        {Self::kAppOpenFormat, "App Open ID is invalid", "OnAppOpenAdLoaded", "OnAppOpenAdLoadFailed",
         "OnAppOpenAdDisplayed", "OnAppOpenAdFailedToDisplay", "OnAppOpenAdClicked", "OnAppOpenAdHidden",
         "OnAppOpenAdRevenuePaid", [](const Config& c) -> const std::string& { return c._androidAppOpenAdUnitID; },
         [](const Self& s) { return s.AppOpenData(); },
         [](Self& s, std::shared_ptr<AdData> d) { s.SetAppOpenData(std::move(d)); },
         [](Self& s, std::shared_ptr<AdErrorData> d) { s.SetAppOpenErrorData(std::move(d)); },
         [](const Self& s) { return s.IsAppOpenLoaded(); }, [](const Self& s) { return s.IsAppOpenLoading(); },
         [](Self& s, bool v) { s.SetIsAppOpenLoading(v); }, [](Self& s, bool v) { s.SetIsAppOpenShowing(v); },
         [](MaxSdk& max, const std::string& unit) { max.LoadAppOpenAd(unit); },
         [](MediationServiceEvents& e) -> Plain& { return e.AppOpenLoaded; },
         [](MediationServiceEvents& e) -> Plain& { return e.AppOpenLoadedStatusChanged; },
         [](MediationServiceEvents& e) -> Plain& { return e.AppOpenFailedToLoad; },
         [](MediationServiceEvents& e) -> Plain& { return e.AppOpenShown; },
         [](MediationServiceEvents& e) -> Plain* { return &e.AppOpenFailedToShow; },
         [](MediationServiceEvents& e) -> Plain& { return e.AppOpenClicked; },
         [](MediationServiceEvents& e) -> Plain* { return &e.AppOpenClosed; }},
    };
    // The kind's numeric value is the index and there is no range check, so a new kind needs a row
    // at the matching position.
    return kTraits[static_cast<int>(kind)];
}

}  // namespace

// --- registration and configuration ---

void ApplovinMediationService::Inject() {
    ApplovinMediationService& service = Instance();
    // The call also performs the lazy load, so serviceConfig_ is filled before the next line
    // passes it on. Without an asset the remote registration is skipped, but the service is still
    // registered.
    if (service.ServiceConfig() != nullptr)
        QuellinModule::Quellin::RegisterConfig(service.serviceConfig_);
    service.RegisterToModule();
}

void ApplovinMediationService::RegisterLoadTimeEntries() {
    // Ahead of the modules' slot, so the service is registered before the ad facade can start by itself.
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "ApplovinMediationService",
                                        &ApplovinMediationService::Inject, Pellmark::LoadOrder::kModules - 1);
}

void ApplovinMediationService::RegisterToModule() {
    Dravik::RegisterService(Instance());
}

std::string ApplovinMediationService::SDKVersion() const {
    return Max().Version();
}

const ApplovinMediationServiceConfig* ApplovinMediationService::ServiceConfig() {
    // Called for its side effect of loading. The result below is null when no asset was found,
    // whereas Settings then returns the defaults; a caller of ServiceConfig must therefore test
    // for null.
    Settings();
    return serviceConfig_.get();
}

// Loads the configuration on first use and gives every later caller the same object, so code in
// this class can read settings without a null test.
const ApplovinMediationServiceConfig& ApplovinMediationService::Settings() const {
    if (!configLoaded_) {
        // Set before the load, so a missing asset is looked up and logged once. A nested call
        // during the load would get the defaults instead of starting a second load.
        configLoaded_ = true;
        serviceConfig_ = Pellmark::QZUtility::LoadConfig<ApplovinMediationServiceConfig>();
        if (serviceConfig_ == nullptr) {
            Instance().Logger().Error(
                "ApplovinMediationServiceConfig is not found! Using its defaults.");
        }
    }
    if (serviceConfig_ != nullptr)
        return *serviceConfig_;
    // Static, so the returned reference stays valid after the method ends.
    static const ApplovinMediationServiceConfig defaults;
    return defaults;
}

std::string ApplovinMediationService::ServiceTypeName() const {
    return std::string(Engine::TypeNameOf<ApplovinMediationService>());
}

// The reference points into the settings object; no copy is made.
const std::string& ApplovinMediationService::UnitId(AdKind kind) const {
    return Traits(kind).unitId(Settings());
}

// Asks the SDK on each call instead of reading the base's stored flag, so SetIsInterstitialLoaded
// does not change this answer. An empty unit id gives false without reaching the SDK. The two
// methods below follow the same pattern.
bool ApplovinMediationService::IsInterstitialLoaded() const {
    const std::string& unit = UnitId(AdKind::Interstitial);
    return !unit.empty() && Max().IsInterstitialReady(unit);
}
bool ApplovinMediationService::IsRewardedVideoLoaded() const {
    const std::string& unit = UnitId(AdKind::Rewarded);
    return !unit.empty() && Max().IsRewardedAdReady(unit);
}
bool ApplovinMediationService::IsAppOpenLoaded() const {
    const std::string& unit = UnitId(AdKind::AppOpen);
    return !unit.empty() && Max().IsAppOpenAdReady(unit);
}

// --- per-kind state ---

std::shared_ptr<AdData> ApplovinMediationService::NewData(AdKind kind) const {
    // Starts a record for a load that is about to begin: the start time is taken here, so creating
    // it early would lengthen the measured load.
    auto data = std::make_shared<AdData>();
    data->Id = UnitId(kind);
    // A first value from the table; OnLoaded replaces it with the format the SDK reports, and does
    // the same with the unit id.
    data->Format = Traits(kind).format;
    data->StartLoadingTime = DravikTime::UtcNow();
    data->MediationSource = kMediationSource;
    return data;
}

// Never returns null. If a callback arrives before this service has made a record, one is created
// and stored, so later callbacks share it. Such a record's start time is the moment of that
// callback, not of a load.
std::shared_ptr<AdData> ApplovinMediationService::CurrentData(AdKind kind) {
    std::shared_ptr<AdData> data = Traits(kind).data(*this);
    if (data == nullptr) {
        data = NewData(kind);
        Traits(kind).setData(*this, data);
    }
    return data;
}

// --- start-up ---

void ApplovinMediationService::Initialize(Pellmark::SetResult setResult) {
    // OnMainThread compares against this id, so it has to be stored before the first SDK handler
    // is added below.
    mainThread_ = std::this_thread::get_id();  // the facade starts its service on the main thread
    // Kept because the result usually comes later, from the SDK's own callback.
    initEvent_ = std::move(setResult);
    const ApplovinMediationServiceConfig& config = Settings();
    // Without a key the start-up ends here with a failure: no handler is added and consent is not
    // awaited.
    if (config._maxSdkKey.empty()) {
        Logger().Error("Application ID is invalid!");
        initEvent_(Pellmark::InitializationResult::FailedToInitialize);
        return;
    }
    Pellmark::MainThreadDispatcher::Instance();  // the revenue lines drain on its component: make it here
    // The handler is added first, well before OnConsentReady starts the SDK, so the initialization
    // callback cannot be missed. If any of these calls throws, start-up ends as failed.
    const bool prepared = GuardSdkCall("SetSdkKey", [this, &config] {
        Max().OnSdkInitialized.Add([this](const Sdk::AppLovin::SdkConfiguration& configuration) {
            // The configuration is captured by copy, since the work may run from the queue after
            // the callback's reference is gone.
            OnMainThread([this, configuration] { OnSdkInitializedEvent(configuration); });
        });
        Max().SetVerboseLogging(config.VerboseLogging);
        Max().SetSdkKey(config._maxSdkKey);
    });
    if (!prepared) {
        initEvent_(Pellmark::InitializationResult::FailedToInitialize);
        return;
    }

    // The user id does not hold the SDK's start back; it is set whenever the Adjust adapter has started.
    BriskoModule::Services::Adjust::AdjustAnalyticsService::Instance().WhenInitialized(
        [this] {
            // Read when the Adjust adapter has started, not when this callback is registered.
            if (!Settings().SetAdjustIdAsUserId)
                return;
            // An absent device id is sent as an empty string. A throw here is logged and leaves
            // the start-up result unaffected.
            GuardSdkCall("SetUserId", [] {
                Max().SetUserId(
                    BriskoModule::Services::Adjust::AdjustAnalyticsService::AdjustDeviceId().value_or(""));
            });
        },
        "");

    DataUsageConsentManager& consent = DataUsageConsentManager::Instance();
    // This test affects the log alone; the wait below is registered either way.
    if (!consent.Ready()) {
        Logger().Warning(
            "DataUsageConsentManager is required for ApplovinMediationService. Will continue after "
            "DataUsageConsentManager initialization");
    }
    // The result is ignored, so the SDK is started whether or not the consent manager initialized
    // well. The user's answer itself is read later, in OnSdkInitializedEvent.
    consent.WhenReady([this](Pellmark::InitializationResult) { OnConsentReady(); });
}

// Runs the work at once when already on the main thread, otherwise queues it for later. Because
// the caller may have returned by then, the work must own its data and not hold references to the
// caller's locals.
void ApplovinMediationService::OnMainThread(std::function<void()> work) {
    if (std::this_thread::get_id() == mainThread_) {
        work();
        return;
    }
    Pellmark::MainThreadDispatcher::Enqueue(std::move(work));
}

// A successful start reports nothing here; that result arrives through OnSdkInitializedEvent. If
// the call throws, no such callback can be counted on, so the failure is reported directly.
void ApplovinMediationService::OnConsentReady() {
    if (!GuardSdkCall("InitializeSdk", [] { Max().InitializeSdk(); }) && initEvent_)
        initEvent_(Pellmark::InitializationResult::FailedToInitialize);
}

// Turns an exception from the SDK into a false result, so it does not pass into the game's code.
// Steps that finished before the throw are not undone. The optional failure is written on a throw
// and left untouched on success.
bool ApplovinMediationService::GuardSdkCall(std::string_view operation, const std::function<void()>& call,
                                            ErrorInfo* failure) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        Logger().Error("MaxSdk.{0} threw: {1}", std::string(operation), std::string(exception.what()));
        // Code -1 stands in for an SDK error code. A load that throws therefore ends up with the
        // reason "-1" in its error record, by way of OnLoadFailed and RaiseErrorData.
        if (failure != nullptr)
            *failure = ErrorInfo{-1, exception.what()};
    } catch (...) {
        // A thrown value that is not a std::exception carries no text that could be read, so a
        // fixed message is used.
        Logger().Error("MaxSdk.{0} threw an unknown exception", std::string(operation));
        if (failure != nullptr)
            *failure = ErrorInfo{-1, "unknown exception"};
    }
    return false;
}

// Finishes the start-up on the main thread. Settings and subscriptions come before the result,
// because whoever waits for it may load an ad straight away.
void ApplovinMediationService::OnSdkInitializedEvent(const Sdk::AppLovin::SdkConfiguration& configuration) {
    Logger().Debug("Initialized: {0}", configuration.isSuccessfullyInitialized ? "True" : "False");
    Logger().Debug("Consent Status: {0}", std::string(Sdk::AppLovin::ConsentDialogStateName(configuration.consentDialogState)));
    Logger().Debug("Country Code: " + configuration.countryCode);

    const ApplovinMediationServiceConfig& config = Settings();
    const bool testerDevice = Dravik::IsTesterDevice();
    // The three settings share one guard: if the first throws, the other two are skipped and
    // start-up still goes on.
    GuardSdkCall("SetIsAgeRestrictedUser", [&config, testerDevice] {
        Max().SetIsAgeRestrictedUser(config._isForChildren);
        Max().SetMuted(config.MuteAudio);
        Max().SetCreativeDebuggerEnabled(testerDevice);
    });
    // May be null; the debugger is then not opened.
    const DravikConfig* adConfig = Dravik::Config();
    if (testerDevice && adConfig != nullptr && adConfig->OpenMediationDebuggerOnTestDevices)
        OpenDebugMenu();
    GuardSdkCall("SetHasUserConsent", [] {
        // Only an explicit Yes counts as consent; any other response is passed on as false.
        Max().SetHasUserConsent(DataUsageConsentManager::UserConsent() == DataUsageConsent::UserResponse::Yes);
    });

    // The SDK's initialization callback may come more than once. A second subscription would run
    // every handler twice, so that one load would raise its loaded event two times.
    if (!adCallbacksSubscribed_) {
        adCallbacksSubscribed_ = true;
        SubscribeAdCallbacks();
    }
    // Reports the SDK's own verdict; the steps above have run in either case.
    if (initEvent_)
        initEvent_(configuration.isSuccessfullyInitialized ? Pellmark::InitializationResult::Initialized
                                                           : Pellmark::InitializationResult::FailedToInitialize);
}

// Connects each kind's SDK callbacks to the shared handlers. The callbacks carry a unit id but the
// handlers need a kind, so each lambda captures its kind by value.
void ApplovinMediationService::SubscribeAdCallbacks() {
    // Each handler's work runs through OnMainThread, with copies of the callback's arguments.
    auto onMain = [this](auto handle) {
        // Accepts any callback signature. The arguments arrive by reference and are captured as
        // copies, together with the handler, so queued work remains valid after the SDK's call
        // returns.
        return [this, handle](const auto&... args) { OnMainThread([handle, args...] { handle(args...); }); };
    };
    // For callbacks that change no state and raise no event: they write a log line with the unit
    // id.
    auto nameOnly = [this, onMain](const char* name) {
        return onMain([this, name](const std::string& adUnitId, const AdInfo&) {
            Logger().Debug(std::string(name) + ": " + adUnitId);
        });
    };

    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen}) {
        Sdk::AppLovin::AdCallbacks& callbacks = Max().Callbacks(kind);  // subscribing never calls into the SDK
        callbacks.OnAdLoaded.Add(
            onMain([this, kind](const std::string& unit, const AdInfo& info) { OnLoaded(kind, unit, info); }));
        callbacks.OnAdLoadFailed.Add(onMain(
            [this, kind](const std::string& unit, const ErrorInfo& error) { OnLoadFailed(kind, unit, error); }));
        callbacks.OnAdClicked.Add(onMain([this, kind](const std::string& unit, const AdInfo&) { OnClicked(kind, unit); }));
        callbacks.OnAdRevenuePaid.Add(
            onMain([this, kind](const std::string& unit, const AdInfo& info) { OnRevenuePaid(kind, unit, info); }));
        // A banner gets two log-only callbacks in place of the displayed, hidden and
        // display-failed ones. Its showing flag is set by ShowBanner and cleared by HideBanner and
        // DestroyBanner.
        if (kind == AdKind::Banner) {
            callbacks.OnAdExpanded.Add(nameOnly("OnBannerAdExpanded"));
            callbacks.OnAdCollapsed.Add(nameOnly("OnBannerAdCollapsed"));
            continue;
        }
        callbacks.OnAdDisplayed.Add(
            onMain([this, kind](const std::string& unit, const AdInfo&) { OnDisplayed(kind, unit); }));
        callbacks.OnAdHidden.Add(onMain([this, kind](const std::string& unit, const AdInfo&) { OnHidden(kind, unit); }));
        callbacks.OnAdDisplayFailed.Add(
            onMain([this, kind](const std::string& unit, const ErrorInfo& error, const AdInfo&) {
                OnDisplayFailed(kind, unit, error);
            }));
    }
    // Outside the loop, since the reward callback belongs to the rewarded kind alone.
    Max().Rewarded.OnAdReceivedReward.Add(
        onMain([this](const std::string& unit, const Sdk::AppLovin::Reward& reward, const AdInfo&) {
            OnRewardReceived(unit, reward);
        }));
}

// --- loads and shows ---

void ApplovinMediationService::LoadBanner() {
    // Both tests read stored flags. A banner that is loaded or loading makes the call return with
    // no event, so DestroyBanner must come first to get a new one.
    if (IsBannerLoaded() || IsBannerLoading())
        return;
    const std::string& unit = UnitId(AdKind::Banner);
    if (unit.empty()) {
        Logger().Error(Traits(AdKind::Banner).invalidIdMessage);
        return;
    }
    // Fresh records, so the start time belongs to this load and an earlier error is not carried
    // over.
    SetBannerData(NewData(AdKind::Banner));
    SetBannerErrorData(std::make_shared<AdErrorData>());
    const ApplovinMediationServiceConfig& config = Settings();
    // The SDK loads the banner it creates and keeps it hidden until it is shown.
    ErrorInfo failure;
    const bool created = GuardSdkCall("CreateBanner", [&unit, &config] {
        Max().CreateBanner(unit, Sdk::AppLovin::BannerPosition::BottomCenter);
        // The parameter is sent just to turn the adaptive size off; otherwise the SDK's own
        // default applies.
        if (!config.AdaptiveBanner)
            Max().SetBannerExtraParameter(unit, "adaptive_banner", "false");
        Max().SetBannerBackgroundColor(unit, config.BannerBackgroundColor);
    }, &failure);
    // Set before a failure is handled below, because OnLoadFailed clears the loading flag. In the
    // other order a failed creation would leave loading true and block the next LoadBanner.
    SetIsBannerLoaded(false);
    SetIsBannerLoading(true);
    SetIsBannerShowing(false);
    Events().BannerLoadedStatusChanged.Raise();
    if (!created)
        OnLoadFailed(AdKind::Banner, unit, failure);  // as the SDK reports a load that failed
}

void ApplovinMediationService::ShowBanner(AdTag adTag) {
    const std::string& unit = UnitId(AdKind::Banner);
    // The placement is set before the banner is shown. An absent or empty tag sets none.
    const bool shown = GuardSdkCall("ShowBanner", [&unit, &adTag] {
        if (adTag && !adTag->empty())
            Max().SetBannerPlacement(unit, *adTag);
        Max().ShowBanner(unit);
    });
    // A throw leaves the showing flag as it was and raises no event; the guard has already logged
    // it.
    if (!shown)
        return;
    SetIsBannerShowing(true);
    Events().BannerShown.Raise();
}

// The loaded flag is kept, so the same banner can be shown again without a new load. The flag
// change and the event follow even if the SDK call threw.
void ApplovinMediationService::HideBanner() {
    GuardSdkCall("HideBanner", [this] { Max().HideBanner(UnitId(AdKind::Banner)); });
    SetIsBannerShowing(false);
    Events().BannerHidden.Raise();
}

void ApplovinMediationService::DestroyBanner() {
    GuardSdkCall("DestroyBanner", [this] { Max().DestroyBanner(UnitId(AdKind::Banner)); });
    // All three flags are cleared, so the next LoadBanner passes its opening test and creates the
    // banner anew.
    SetIsBannerShowing(false);
    SetIsBannerLoaded(false);
    SetIsBannerLoading(false);
    Events().BannerDestroyed.Raise();
}

void ApplovinMediationService::LoadInterstitial() {
    LoadFullScreen(AdKind::Interstitial);
}
void ApplovinMediationService::LoadRewardedVideo() {
    LoadFullScreen(AdKind::Rewarded);
}
void ApplovinMediationService::LoadAppOpen() {
    LoadFullScreen(AdKind::AppOpen);
}

// The shared load of the three full-screen kinds. It returns quietly when the SDK reports an ad
// ready or a load is under way; an empty unit id is logged and changes no state.
void ApplovinMediationService::LoadFullScreen(AdKind kind) {
    const KindTraits& traits = Traits(kind);
    if (traits.loaded(*this) || traits.loading(*this))
        return;
    const std::string& unit = UnitId(kind);
    if (unit.empty()) {
        Logger().Error(traits.invalidIdMessage);
        return;
    }
    // Replaced before the request, so the callback that answers it fills the record carrying this
    // load's start time.
    traits.setData(*this, NewData(kind));
    traits.setErrorData(*this, std::make_shared<AdErrorData>());
    ErrorInfo failure;
    const bool requested = GuardSdkCall("Load", [&traits, &unit] { traits.load(Max(), unit); }, &failure);
    // Set before OnLoadFailed can run below, so listeners see the loading start and then fail, and
    // the flag ends up false.
    traits.setLoading(*this, true);
    traits.statusEvent(Events()).Raise();
    if (!requested)
        OnLoadFailed(kind, unit, failure);  // as the SDK reports a load that failed
}

void ApplovinMediationService::ShowInterstitial(AdTag adTag) {
    ShowFullScreen(AdKind::Interstitial, [this, &adTag] {
        // An absent tag is passed as an empty placement. Capturing adTag by reference is fine
        // because ShowFullScreen runs the lambda before it returns.
        Max().ShowInterstitial(UnitId(AdKind::Interstitial), adTag.value_or(""), "");
    });
}

void ApplovinMediationService::ShowRewardedVideo(AdTag adTag) {
    // Cleared before the show, so a reward from an earlier showing cannot count for this one.
    rewardedVideoWatched_ = false;
    ShowFullScreen(AdKind::Rewarded, [this, &adTag] {
        Max().ShowRewardedAd(UnitId(AdKind::Rewarded), adTag.value_or(""), "");
    });
}

void ApplovinMediationService::ShowAppOpen(AdTag adTag) {
    ShowFullScreen(AdKind::AppOpen, [this, &adTag] {
        Max().ShowAppOpenAd(UnitId(AdKind::AppOpen), adTag.value_or(""), "");
    });
}

// Sends the request and sets no flag itself: showing becomes true in OnDisplayed, once the SDK
// confirms. A throw takes the same path as a show the SDK reports as failed.
void ApplovinMediationService::ShowFullScreen(AdKind kind, const std::function<void()>& show) {
    ErrorInfo failure;
    if (!GuardSdkCall("Show", show, &failure))
        OnDisplayFailed(kind, UnitId(kind), failure);  // as the SDK reports a show that failed
}

void ApplovinMediationService::OpenDebugMenu() {
    GuardSdkCall("ShowMediationDebugger", [] { Max().ShowMediationDebugger(); });
}

// --- SDK callbacks ---

void ApplovinMediationService::OnLoaded(AdKind kind, const std::string& adUnitId, const AdInfo& info) {
    const KindTraits& traits = Traits(kind);
    Logger().Debug(std::string(traits.loadedName) + ": " + adUnitId);
    Logger().Debug(info.ToString());
    // Stored for the banner alone; the other kinds ask the SDK whether an ad is ready.
    if (kind == AdKind::Banner)
        SetIsBannerLoaded(true);
    traits.setLoading(*this, false);
    // Raised before the record is filled. A listener that needs the network, creative or country
    // must wait for AdDataInitialized, raised at the end.
    traits.loadedEvent(Events()).Raise();
    traits.statusEvent(Events()).Raise();

    // Normally the record made when the load began, so its start time is kept and the end time
    // completes it.
    std::shared_ptr<AdData> data = CurrentData(kind);
    data->EndLoadingTime = DravikTime::UtcNow();
    data->Id = info.adUnitIdentifier;
    data->Tag = info.placement;
    data->Format = info.adFormat;
    data->Source = info.networkName;
    // Taken from the SDK's configuration, as opposed to the ad's own info used for the fields
    // around it.
    data->Country = Max().GetSdkConfiguration().countryCode;
    data->CreativeId = info.creativeIdentifier;
    Events().AdDataInitialized.Raise(data);
}

// Reached from the SDK's callback and also directly from the load methods when the SDK call threw,
// so both kinds of failure look alike to listeners.
void ApplovinMediationService::OnLoadFailed(AdKind kind, const std::string& adUnitId, const ErrorInfo& error) {
    const KindTraits& traits = Traits(kind);
    Logger().Error(std::string(traits.loadFailedName) + ": " + adUnitId);
    Logger().Error(error.ToString());
    if (kind == AdKind::Banner)
        SetIsBannerLoaded(false);
    // Cleared before the event, so a listener may start the next load from inside its handler.
    traits.setLoading(*this, false);
    traits.loadFailedEvent(Events()).Raise();
    RaiseErrorData(kind, AdOpError::Load, error);
}

// Subscribed for the full-screen kinds. This is where their showing flag becomes true.
void ApplovinMediationService::OnDisplayed(AdKind kind, const std::string& adUnitId) {
    const KindTraits& traits = Traits(kind);
    Logger().Debug(std::string(traits.displayedName) + ": " + adUnitId);
    traits.setShowing(*this, true);
    traits.shownEvent(Events()).Raise();
}

// Serves the SDK's callback and a show call that threw. Showing is cleared before the event, so
// listeners already see the final state.
void ApplovinMediationService::OnDisplayFailed(AdKind kind, const std::string& adUnitId, const ErrorInfo& error) {
    const KindTraits& traits = Traits(kind);
    Logger().Error(std::string(traits.displayFailedName) + ": " + adUnitId);
    Logger().Error(error.ToString());
    traits.setShowing(*this, false);
    if (Plain* showFailed = traits.showFailedEvent(Events()))
        showFailed->Raise();
    RaiseErrorData(kind, AdOpError::Display, error);
}

// The common end of failed loads and failed shows; opType tells listeners which of the two it was.
void ApplovinMediationService::RaiseErrorData(AdKind kind, AdOpError opType, const ErrorInfo& error) {
    auto errorData = std::make_shared<AdErrorData>();
    errorData->OpType = opType;
    // The record keeps the code as text, for example 204 as "204"; the full error has gone to the
    // log.
    errorData->Reason = std::to_string(error.code);
    // Stored before the event, so a listener reading the service's error record finds the same
    // object it is handed.
    Traits(kind).setErrorData(*this, errorData);
    std::shared_ptr<AdData> data = CurrentData(kind);
    // Set for failed shows too, where it replaces the end time stored by OnLoaded.
    data->EndLoadingTime = DravikTime::UtcNow();
    Events().AdErrorDataInitialized.Raise(data, errorData);
}

void ApplovinMediationService::OnClicked(AdKind kind, const std::string& adUnitId) {
    Logger().Debug(std::string(Traits(kind).clickedName) + ": " + adUnitId);
    Traits(kind).clickedEvent(Events()).Raise();
}

// A full-screen ad has closed. Showing is cleared first, so a listener that opens the next ad does
// not find this one still marked as showing.
void ApplovinMediationService::OnHidden(AdKind kind, const std::string& adUnitId) {
    const KindTraits& traits = Traits(kind);
    Logger().Debug(std::string(traits.hiddenName) + ": " + adUnitId);
    traits.setShowing(*this, false);
    // The rewarded video's close event carries a bool and so does not fit the table's plain event.
    // If OnRewardReceived ran during this showing, listeners get true; if the user closed the ad
    // before that, they get false.
    if (kind == AdKind::Rewarded) {
        const bool watched = rewardedVideoWatched_;
        Events().RewardedVideoClosed.Raise(watched);
        rewardedVideoWatched_ = false;
        return;
    }
    if (Plain* closed = traits.closedEvent(Events()))
        closed->Raise();
}

// Just notes the reward. Listeners learn of it in OnHidden, so the reward callback has to arrive
// before the hidden one to be counted.
void ApplovinMediationService::OnRewardReceived(const std::string& adUnitId, const Sdk::AppLovin::Reward& reward) {
    Logger().Debug("OnRewardedAdReceivedReward: " + adUnitId);
    Logger().Debug(reward.ToString());
    rewardedVideoWatched_ = true;
}

void ApplovinMediationService::OnRevenuePaid(AdKind kind, const std::string& adUnitId, const AdInfo& info) {
    // Only the log line goes to the main thread's next frame; the record and the event are handled here.
    std::string line = std::string(Traits(kind).revenuePaidName) + ": " + adUnitId;
    // Captures its own copy of the text, because the local string is gone by the time the queue
    // runs.
    Pellmark::MainThreadDispatcher::Enqueue([line] { Instance().Logger().Debug(line); });
    std::shared_ptr<AdData> data = CurrentData(kind);
    // Written into the record before the event, since listeners read the amount from the record.
    // It is the shared object, so earlier holders of this record see the revenue as well.
    data->SetRevenue(info.revenue);
    Events().RevenueDataObtained.Raise(data);
}

}  // namespace CorvaneGames::DravikModule::Services::Applovin
