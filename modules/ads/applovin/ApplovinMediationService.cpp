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

int Index(AdKind kind) {
    return static_cast<int>(kind);
}

const char* FormatTag(AdKind kind) {
    static const char* const kTags[] = {ApplovinMediationService::kBannerFormat,
                                        ApplovinMediationService::kInterstitialFormat,
                                        ApplovinMediationService::kRewardedVideoFormat,
                                        ApplovinMediationService::kAppOpenFormat};
    return kTags[Index(kind)];
}

const char* InvalidIdMessage(AdKind kind) {
    static const char* const kMessages[] = {"Banner ID is invalid", "Interstitial ID is invalid",
                                            "Rewarded Video ID is invalid", "App Open ID is invalid"};
    return kMessages[Index(kind)];
}

// The handlers' names, as their log lines begin.
struct HandlerNames {
    const char* loaded;
    const char* loadFailed;
    const char* displayed;
    const char* displayFailed;
    const char* clicked;
    const char* hidden;
    const char* revenuePaid;
};
const HandlerNames& Names(AdKind kind) {
    static const HandlerNames kNames[] = {
        {"OnBannerAdLoaded", "OnBannerAdLoadFailed", "", "", "OnBannerAdClicked", "", "OnBannerAdRevenuePaid"},
        {"OnInterstitialLoaded", "OnInterstitialLoadFailed", "OnInterstitialDisplayed",
         "OnInterstitialAdFailedToDisplay", "OnInterstitialClicked", "OnInterstitialHidden",
         "OnInterstitialRevenuePaid"},
        {"OnRewardedAdLoaded", "OnRewardedAdLoadFailed", "OnRewardedAdDisplayed", "OnRewardedAdFailedToDisplay",
         "OnRewardedAdClicked", "OnRewardedAdHidden", "OnRewardedAdRevenuePaid"},
        {"OnAppOpenAdLoaded", "OnAppOpenAdLoadFailed", "OnAppOpenAdDisplayed", "OnAppOpenAdFailedToDisplay",
         "OnAppOpenAdClicked", "OnAppOpenAdHidden", "OnAppOpenAdRevenuePaid"},
    };
    return kNames[Index(kind)];
}

struct KindEvents {
    MediationServiceEvents::Plain* loaded;
    MediationServiceEvents::Plain* status;
    MediationServiceEvents::Plain* loadFailed;
    MediationServiceEvents::Plain* shown;
    MediationServiceEvents::Plain* showFailed;  // none for banners
    MediationServiceEvents::Plain* clicked;
    MediationServiceEvents::Plain* closed;  // none for banners and rewarded videos
};
KindEvents EventsOf(MediationServiceEvents& e, AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return {&e.BannerLoaded, &e.BannerLoadedStatusChanged, &e.BannerFailedToLoad, &e.BannerShown, nullptr,
                    &e.BannerClicked, nullptr};
        case AdKind::Interstitial:
            return {&e.InterstitialLoaded, &e.InterstitialLoadedStatusChanged, &e.InterstitialFailedToLoad,
                    &e.InterstitialShown, &e.InterstitialFailedToShow, &e.InterstitialClicked, &e.InterstitialClosed};
        case AdKind::Rewarded:
            return {&e.RewardedVideoLoaded, &e.RewardedVideoLoadedStatusChanged, &e.RewardedVideoFailedToLoad,
                    &e.RewardedVideoShown, &e.RewardedVideoFailedToShow, &e.RewardedVideoClicked, nullptr};
        case AdKind::AppOpen:
            return {&e.AppOpenLoaded, &e.AppOpenLoadedStatusChanged, &e.AppOpenFailedToLoad, &e.AppOpenShown,
                    &e.AppOpenFailedToShow, &e.AppOpenClicked, &e.AppOpenClosed};
    }
    return {};
}

}  // namespace

// --- registration and configuration ---

void ApplovinMediationService::Inject() {
    ApplovinMediationService& service = Instance();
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
    Settings();
    return serviceConfig_.get();
}

const ApplovinMediationServiceConfig& ApplovinMediationService::Settings() const {
    if (!configLoaded_) {
        configLoaded_ = true;
        serviceConfig_ = Pellmark::QZUtility::LoadConfig<ApplovinMediationServiceConfig>();
        if (serviceConfig_ == nullptr) {
            Instance().Logger().Error(
                "ApplovinMediationServiceConfig is not found! Using its defaults.");
        }
    }
    if (serviceConfig_ != nullptr)
        return *serviceConfig_;
    static const ApplovinMediationServiceConfig defaults;
    return defaults;
}

std::string ApplovinMediationService::ServiceTypeName() const {
    return std::string(Engine::TypeNameOf<ApplovinMediationService>());
}

const std::string& ApplovinMediationService::UnitId(AdKind kind) const {
    const ApplovinMediationServiceConfig& config = Settings();
    switch (kind) {
        case AdKind::Banner:
            return config._androidBannerAdUnitID;
        case AdKind::Interstitial:
            return config._androidInterstitialAdUnitID;
        case AdKind::Rewarded:
            return config._androidRewardedVideoAdUnitID;
        case AdKind::AppOpen:
            return config._androidAppOpenAdUnitID;
    }
    return config._androidBannerAdUnitID;
}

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

std::shared_ptr<AdData> ApplovinMediationService::Data(AdKind kind) const {
    switch (kind) {
        case AdKind::Banner:
            return BannerData();
        case AdKind::Interstitial:
            return InterstitialData();
        case AdKind::Rewarded:
            return RewardedVideoData();
        case AdKind::AppOpen:
            return AppOpenData();
    }
    return nullptr;
}

void ApplovinMediationService::SetData(AdKind kind, std::shared_ptr<AdData> data) {
    switch (kind) {
        case AdKind::Banner:
            return SetBannerData(std::move(data));
        case AdKind::Interstitial:
            return SetInterstitialData(std::move(data));
        case AdKind::Rewarded:
            return SetRewardedVideoData(std::move(data));
        case AdKind::AppOpen:
            return SetAppOpenData(std::move(data));
    }
}

void ApplovinMediationService::SetErrorData(AdKind kind, std::shared_ptr<AdErrorData> data) {
    switch (kind) {
        case AdKind::Banner:
            return SetBannerErrorData(std::move(data));
        case AdKind::Interstitial:
            return SetInterstitialErrorData(std::move(data));
        case AdKind::Rewarded:
            return SetRewardedVideoErrorData(std::move(data));
        case AdKind::AppOpen:
            return SetAppOpenErrorData(std::move(data));
    }
}

void ApplovinMediationService::SetLoading(AdKind kind, bool value) {
    switch (kind) {
        case AdKind::Banner:
            return SetIsBannerLoading(value);
        case AdKind::Interstitial:
            return SetIsInterstitialLoading(value);
        case AdKind::Rewarded:
            return SetIsRewardedVideoLoading(value);
        case AdKind::AppOpen:
            return SetIsAppOpenLoading(value);
    }
}

void ApplovinMediationService::SetShowing(AdKind kind, bool value) {
    switch (kind) {
        case AdKind::Banner:
            return SetIsBannerShowing(value);
        case AdKind::Interstitial:
            return SetIsInterstitialShowing(value);
        case AdKind::Rewarded:
            return SetIsRewardedVideoShowing(value);
        case AdKind::AppOpen:
            return SetIsAppOpenShowing(value);
    }
}

std::shared_ptr<AdData> ApplovinMediationService::NewData(AdKind kind) const {
    auto data = std::make_shared<AdData>();
    data->Id = UnitId(kind);
    data->Format = FormatTag(kind);
    data->StartLoadingTime = DravikTime::UtcNow();
    data->MediationSource = kMediationSource;
    return data;
}

std::shared_ptr<AdData> ApplovinMediationService::CurrentData(AdKind kind) {
    std::shared_ptr<AdData> data = Data(kind);
    if (data == nullptr) {
        data = NewData(kind);
        SetData(kind, data);
    }
    return data;
}

// --- start-up ---

void ApplovinMediationService::Initialize(Pellmark::SetResult setResult) {
    mainThread_ = std::this_thread::get_id();  // the facade starts its service on the main thread
    initEvent_ = std::move(setResult);
    const ApplovinMediationServiceConfig& config = Settings();
    if (config._maxSdkKey.empty()) {
        Logger().Error("Application ID is invalid!");
        initEvent_(Pellmark::InitializationResult::FailedToInitialize);
        return;
    }
    Pellmark::MainThreadDispatcher::Instance();  // the revenue lines drain on its component: make it here
    Max().OnSdkInitialized.Add([this](const Sdk::AppLovin::SdkConfiguration& configuration) {
        OnMainThread([this, configuration] { OnSdkInitializedEvent(configuration); });
    });
    Max().SetVerboseLogging(config.VerboseLogging);
    Max().SetSdkKey(config._maxSdkKey);

    // The user id does not hold the SDK's start back; it is set whenever the Adjust adapter has started.
    BriskoModule::Services::Adjust::AdjustAnalyticsService::Instance().WhenInitialized(
        [this] {
            if (!Settings().SetAdjustIdAsUserId)
                return;
            Max().SetUserId(BriskoModule::Services::Adjust::AdjustAnalyticsService::AdjustDeviceId().value_or(""));
        },
        "");

    DataUsageConsentManager& consent = DataUsageConsentManager::Instance();
    if (!consent.Ready()) {
        Logger().Warning(
            "DataUsageConsentManager is required for ApplovinMediationService. Will continue after "
            "DataUsageConsentManager initialization");
    }
    consent.WhenReady([this](Pellmark::InitializationResult) { OnConsentReady(); });
}

void ApplovinMediationService::OnMainThread(std::function<void()> work) {
    if (std::this_thread::get_id() == mainThread_) {
        work();
        return;
    }
    Pellmark::MainThreadDispatcher::Enqueue(std::move(work));
}

void ApplovinMediationService::OnConsentReady() {
    Max().InitializeSdk();
}

void ApplovinMediationService::OnSdkInitializedEvent(const Sdk::AppLovin::SdkConfiguration& configuration) {
    Logger().Debug("Initialized: {0}", configuration.isSuccessfullyInitialized ? "True" : "False");
    Logger().Debug("Consent Status: {0}", std::string(Sdk::AppLovin::ConsentDialogStateName(configuration.consentDialogState)));
    Logger().Debug("Country Code: " + configuration.countryCode);

    const ApplovinMediationServiceConfig& config = Settings();
    Max().SetIsAgeRestrictedUser(config._isForChildren);
    Max().SetMuted(config.MuteAudio);
    const bool testerDevice = Dravik::IsTesterDevice();
    Max().SetCreativeDebuggerEnabled(testerDevice);
    const DravikConfig* adConfig = Dravik::Config();
    if (testerDevice && adConfig != nullptr && adConfig->OpenMediationDebuggerOnTestDevices)
        OpenDebugMenu();
    Max().SetHasUserConsent(DataUsageConsentManager::UserConsent() == DataUsageConsent::UserResponse::Yes);

    if (!adCallbacksSubscribed_) {
        adCallbacksSubscribed_ = true;
        SubscribeAdCallbacks();
    }
    if (initEvent_)
        initEvent_(configuration.isSuccessfullyInitialized ? Pellmark::InitializationResult::Initialized
                                                           : Pellmark::InitializationResult::FailedToInitialize);
}

void ApplovinMediationService::SubscribeAdCallbacks() {
    MaxSdk& max = Max();
    using Sdk::AppLovin::Reward;
    // Each handler's work runs through OnMainThread, with copies of the callback's arguments.
    auto onMain = [this](auto handle) {
        return [this, handle](const auto&... args) { OnMainThread([handle, args...] { handle(args...); }); };
    };
    auto nameOnly = [this, onMain](const char* name) {
        return onMain([this, name](const std::string& adUnitId, const AdInfo&) {
            Logger().Debug(std::string(name) + ": " + adUnitId);
        });
    };

    max.Banner.OnAdLoaded.Add(onMain([this](const std::string& unit, const AdInfo& info) { OnLoaded(AdKind::Banner, unit, info); }));
    max.Banner.OnAdLoadFailed.Add(
        onMain([this](const std::string& unit, const ErrorInfo& error) { OnLoadFailed(AdKind::Banner, unit, error); }));
    max.Banner.OnAdClicked.Add(onMain([this](const std::string& unit, const AdInfo&) { OnClicked(AdKind::Banner, unit); }));
    max.Banner.OnAdRevenuePaid.Add(
        onMain([this](const std::string& unit, const AdInfo& info) { OnRevenuePaid(AdKind::Banner, unit, info); }));
    max.Banner.OnAdExpanded.Add(nameOnly("OnBannerAdExpanded"));
    max.Banner.OnAdCollapsed.Add(nameOnly("OnBannerAdCollapsed"));

    max.Interstitial.OnAdLoaded.Add(
        onMain([this](const std::string& unit, const AdInfo& info) { OnLoaded(AdKind::Interstitial, unit, info); }));
    max.Interstitial.OnAdLoadFailed.Add(
        onMain([this](const std::string& unit, const ErrorInfo& error) { OnLoadFailed(AdKind::Interstitial, unit, error); }));
    max.Interstitial.OnAdDisplayed.Add(
        onMain([this](const std::string& unit, const AdInfo&) { OnDisplayed(AdKind::Interstitial, unit); }));
    max.Interstitial.OnAdClicked.Add(
        onMain([this](const std::string& unit, const AdInfo&) { OnClicked(AdKind::Interstitial, unit); }));
    max.Interstitial.OnAdHidden.Add(onMain([this](const std::string& unit, const AdInfo&) { OnHidden(AdKind::Interstitial, unit); }));
    max.Interstitial.OnAdDisplayFailed.Add(onMain([this](const std::string& unit, const ErrorInfo& error, const AdInfo&) {
        OnDisplayFailed(AdKind::Interstitial, unit, error);
    }));
    max.Interstitial.OnAdRevenuePaid.Add(
        onMain([this](const std::string& unit, const AdInfo& info) { OnRevenuePaid(AdKind::Interstitial, unit, info); }));

    max.Rewarded.OnAdLoaded.Add(onMain([this](const std::string& unit, const AdInfo& info) { OnLoaded(AdKind::Rewarded, unit, info); }));
    max.Rewarded.OnAdLoadFailed.Add(
        onMain([this](const std::string& unit, const ErrorInfo& error) { OnLoadFailed(AdKind::Rewarded, unit, error); }));
    max.Rewarded.OnAdDisplayed.Add(onMain([this](const std::string& unit, const AdInfo&) { OnDisplayed(AdKind::Rewarded, unit); }));
    max.Rewarded.OnAdClicked.Add(onMain([this](const std::string& unit, const AdInfo&) { OnClicked(AdKind::Rewarded, unit); }));
    max.Rewarded.OnAdRevenuePaid.Add(
        onMain([this](const std::string& unit, const AdInfo& info) { OnRevenuePaid(AdKind::Rewarded, unit, info); }));
    max.Rewarded.OnAdHidden.Add(onMain([this](const std::string& unit, const AdInfo&) { OnHidden(AdKind::Rewarded, unit); }));
    max.Rewarded.OnAdDisplayFailed.Add(onMain([this](const std::string& unit, const ErrorInfo& error, const AdInfo&) {
        OnDisplayFailed(AdKind::Rewarded, unit, error);
    }));
    max.Rewarded.OnAdReceivedReward.Add(
        onMain([this](const std::string& unit, const Reward& reward, const AdInfo&) { OnRewardReceived(unit, reward); }));

    max.AppOpen.OnAdLoaded.Add(onMain([this](const std::string& unit, const AdInfo& info) { OnLoaded(AdKind::AppOpen, unit, info); }));
    max.AppOpen.OnAdLoadFailed.Add(
        onMain([this](const std::string& unit, const ErrorInfo& error) { OnLoadFailed(AdKind::AppOpen, unit, error); }));
    max.AppOpen.OnAdDisplayed.Add(onMain([this](const std::string& unit, const AdInfo&) { OnDisplayed(AdKind::AppOpen, unit); }));
    max.AppOpen.OnAdClicked.Add(onMain([this](const std::string& unit, const AdInfo&) { OnClicked(AdKind::AppOpen, unit); }));
    max.AppOpen.OnAdRevenuePaid.Add(
        onMain([this](const std::string& unit, const AdInfo& info) { OnRevenuePaid(AdKind::AppOpen, unit, info); }));
    max.AppOpen.OnAdHidden.Add(onMain([this](const std::string& unit, const AdInfo&) { OnHidden(AdKind::AppOpen, unit); }));
    max.AppOpen.OnAdDisplayFailed.Add(onMain([this](const std::string& unit, const ErrorInfo& error, const AdInfo&) {
        OnDisplayFailed(AdKind::AppOpen, unit, error);
    }));
}

// --- loads and shows ---

void ApplovinMediationService::LoadBanner() {
    if (IsBannerLoaded() || IsBannerLoading())
        return;
    const std::string& unit = UnitId(AdKind::Banner);
    if (unit.empty()) {
        Logger().Error(InvalidIdMessage(AdKind::Banner));
        return;
    }
    SetBannerData(NewData(AdKind::Banner));
    SetBannerErrorData(std::make_shared<AdErrorData>());
    const ApplovinMediationServiceConfig& config = Settings();
    // The SDK loads the banner it creates and keeps it hidden until it is shown.
    Max().CreateBanner(unit, Sdk::AppLovin::BannerPosition::BottomCenter);
    if (!config.AdaptiveBanner)
        Max().SetBannerExtraParameter(unit, "adaptive_banner", "false");
    Max().SetBannerBackgroundColor(unit, config.BannerBackgroundColor);
    SetIsBannerLoaded(false);
    SetIsBannerLoading(true);
    SetIsBannerShowing(false);
    Events().BannerLoadedStatusChanged.Raise();
}

void ApplovinMediationService::ShowBanner(AdTag adTag) {
    const std::string& unit = UnitId(AdKind::Banner);
    if (adTag && !adTag->empty())
        Max().SetBannerPlacement(unit, *adTag);
    Max().ShowBanner(unit);
    SetIsBannerShowing(true);
    Events().BannerShown.Raise();
}

void ApplovinMediationService::HideBanner() {
    Max().HideBanner(UnitId(AdKind::Banner));
    SetIsBannerShowing(false);
    Events().BannerHidden.Raise();
}

void ApplovinMediationService::DestroyBanner() {
    Max().DestroyBanner(UnitId(AdKind::Banner));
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

void ApplovinMediationService::LoadFullScreen(AdKind kind) {
    bool loaded = false;
    bool loading = false;
    switch (kind) {
        case AdKind::Interstitial:
            loaded = IsInterstitialLoaded();
            loading = IsInterstitialLoading();
            break;
        case AdKind::Rewarded:
            loaded = IsRewardedVideoLoaded();
            loading = IsRewardedVideoLoading();
            break;
        case AdKind::AppOpen:
            loaded = IsAppOpenLoaded();
            loading = IsAppOpenLoading();
            break;
        case AdKind::Banner:
            return;
    }
    if (loaded || loading)
        return;
    const std::string& unit = UnitId(kind);
    if (unit.empty()) {
        Logger().Error(InvalidIdMessage(kind));
        return;
    }
    SetData(kind, NewData(kind));
    SetErrorData(kind, std::make_shared<AdErrorData>());
    switch (kind) {
        case AdKind::Interstitial:
            Max().LoadInterstitial(unit);
            break;
        case AdKind::Rewarded:
            Max().LoadRewardedAd(unit);
            break;
        case AdKind::AppOpen:
            Max().LoadAppOpenAd(unit);
            break;
        case AdKind::Banner:
            break;
    }
    SetLoading(kind, true);
    EventsOf(Events(), kind).status->Raise();
}

void ApplovinMediationService::ShowInterstitial(AdTag adTag) {
    Max().ShowInterstitial(UnitId(AdKind::Interstitial), adTag.value_or(""), "");
}

void ApplovinMediationService::ShowRewardedVideo(AdTag adTag) {
    rewardedVideoWatched_ = false;
    Max().ShowRewardedAd(UnitId(AdKind::Rewarded), adTag.value_or(""), "");
}

void ApplovinMediationService::ShowAppOpen(AdTag adTag) {
    Max().ShowAppOpenAd(UnitId(AdKind::AppOpen), adTag.value_or(""), "");
}

void ApplovinMediationService::OpenDebugMenu() {
    Max().ShowMediationDebugger();
}

// --- SDK callbacks ---

void ApplovinMediationService::OnLoaded(AdKind kind, const std::string& adUnitId, const AdInfo& info) {
    Logger().Debug(std::string(Names(kind).loaded) + ": " + adUnitId);
    Logger().Debug(info.ToString());
    if (kind == AdKind::Banner)
        SetIsBannerLoaded(true);
    SetLoading(kind, false);
    const KindEvents events = EventsOf(Events(), kind);
    events.loaded->Raise();
    events.status->Raise();

    std::shared_ptr<AdData> data = CurrentData(kind);
    data->EndLoadingTime = DravikTime::UtcNow();
    data->Id = info.adUnitIdentifier;
    data->Tag = info.placement;
    data->Format = info.adFormat;
    data->Source = info.networkName;
    data->Country = Max().GetSdkConfiguration().countryCode;
    data->CreativeId = info.creativeIdentifier;
    Events().AdDataInitialized.Raise(data);
}

void ApplovinMediationService::OnLoadFailed(AdKind kind, const std::string& adUnitId, const ErrorInfo& error) {
    Logger().Error(std::string(Names(kind).loadFailed) + ": " + adUnitId);
    Logger().Error(error.ToString());
    if (kind == AdKind::Banner)
        SetIsBannerLoaded(false);
    SetLoading(kind, false);
    EventsOf(Events(), kind).loadFailed->Raise();
    RaiseErrorData(kind, AdOpError::Load, error);
}

void ApplovinMediationService::OnDisplayed(AdKind kind, const std::string& adUnitId) {
    Logger().Debug(std::string(Names(kind).displayed) + ": " + adUnitId);
    SetShowing(kind, true);
    EventsOf(Events(), kind).shown->Raise();
}

void ApplovinMediationService::OnDisplayFailed(AdKind kind, const std::string& adUnitId, const ErrorInfo& error) {
    Logger().Error(std::string(Names(kind).displayFailed) + ": " + adUnitId);
    Logger().Error(error.ToString());
    SetShowing(kind, false);
    if (MediationServiceEvents::Plain* showFailed = EventsOf(Events(), kind).showFailed)
        showFailed->Raise();
    RaiseErrorData(kind, AdOpError::Display, error);
}

void ApplovinMediationService::RaiseErrorData(AdKind kind, AdOpError opType, const ErrorInfo& error) {
    auto errorData = std::make_shared<AdErrorData>();
    errorData->OpType = opType;
    errorData->Reason = std::to_string(error.code);
    SetErrorData(kind, errorData);
    std::shared_ptr<AdData> data = CurrentData(kind);
    data->EndLoadingTime = DravikTime::UtcNow();
    Events().AdErrorDataInitialized.Raise(data, errorData);
}

void ApplovinMediationService::OnClicked(AdKind kind, const std::string& adUnitId) {
    Logger().Debug(std::string(Names(kind).clicked) + ": " + adUnitId);
    EventsOf(Events(), kind).clicked->Raise();
}

void ApplovinMediationService::OnHidden(AdKind kind, const std::string& adUnitId) {
    Logger().Debug(std::string(Names(kind).hidden) + ": " + adUnitId);
    SetShowing(kind, false);
    if (kind == AdKind::Rewarded) {
        const bool watched = rewardedVideoWatched_;
        Events().RewardedVideoClosed.Raise(watched);
        rewardedVideoWatched_ = false;
        return;
    }
    if (MediationServiceEvents::Plain* closed = EventsOf(Events(), kind).closed)
        closed->Raise();
}

void ApplovinMediationService::OnRewardReceived(const std::string& adUnitId, const Sdk::AppLovin::Reward& reward) {
    Logger().Debug("OnRewardedAdReceivedReward: " + adUnitId);
    Logger().Debug(reward.ToString());
    rewardedVideoWatched_ = true;
}

void ApplovinMediationService::OnRevenuePaid(AdKind kind, const std::string& adUnitId, const AdInfo& info) {
    // Only the log line goes to the main thread's next frame; the record and the event are handled here.
    std::string line = std::string(Names(kind).revenuePaid) + ": " + adUnitId;
    Pellmark::MainThreadDispatcher::Enqueue([line] { Instance().Logger().Debug(line); });
    std::shared_ptr<AdData> data = CurrentData(kind);
    data->SetRevenue(info.revenue);
    Events().RevenueDataObtained.Raise(data);
}

}  // namespace CorvaneGames::DravikModule::Services::Applovin
