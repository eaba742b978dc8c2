#include "modules/ads/applovin/ApplovinMediationService.h"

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
using Plain = MediationServiceEvents::Plain;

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

// Everything that differs between the four kinds: the format tag, the unit id's field, the handlers' names,
// the records, flags and events, and the SDK's load (none for banners, which the SDK loads when created).
struct KindTraits {
    const char* format;
    const char* invalidIdMessage;
    std::string ApplovinMediationServiceConfig::*unitId;
    HandlerNames names;
    std::shared_ptr<AdData> (Self::*data)() const;
    void (Self::*setData)(std::shared_ptr<AdData>);
    void (Self::*setErrorData)(std::shared_ptr<AdErrorData>);
    bool (Self::*isLoaded)() const;
    bool (Self::*isLoading)() const;
    void (Self::*setLoading)(bool);
    void (Self::*setShowing)(bool);
    void (MaxSdk::*load)(const std::string&);
    Plain MediationServiceEvents::*loaded;
    Plain MediationServiceEvents::*status;
    Plain MediationServiceEvents::*loadFailed;
    Plain MediationServiceEvents::*shown;
    Plain MediationServiceEvents::*showFailed;  // none for banners
    Plain MediationServiceEvents::*clicked;
    Plain MediationServiceEvents::*closed;  // none for banners and rewarded videos
};

const KindTraits& Traits(AdKind kind) {
    using Config = ApplovinMediationServiceConfig;
    using E = MediationServiceEvents;
    static const KindTraits kTraits[] = {
        {Self::kBannerFormat, "Banner ID is invalid", &Config::_androidBannerAdUnitID,
         {"OnBannerAdLoaded", "OnBannerAdLoadFailed", "", "", "OnBannerAdClicked", "", "OnBannerAdRevenuePaid"},
         &Self::BannerData, &Self::SetBannerData, &Self::SetBannerErrorData, &Self::IsBannerLoaded,
         &Self::IsBannerLoading, &Self::SetIsBannerLoading, &Self::SetIsBannerShowing, nullptr, &E::BannerLoaded,
         &E::BannerLoadedStatusChanged, &E::BannerFailedToLoad, &E::BannerShown, nullptr, &E::BannerClicked,
         nullptr},
        {Self::kInterstitialFormat, "Interstitial ID is invalid", &Config::_androidInterstitialAdUnitID,
         {"OnInterstitialLoaded", "OnInterstitialLoadFailed", "OnInterstitialDisplayed",
          "OnInterstitialAdFailedToDisplay", "OnInterstitialClicked", "OnInterstitialHidden",
          "OnInterstitialRevenuePaid"},
         &Self::InterstitialData, &Self::SetInterstitialData, &Self::SetInterstitialErrorData,
         &Self::IsInterstitialLoaded, &Self::IsInterstitialLoading, &Self::SetIsInterstitialLoading,
         &Self::SetIsInterstitialShowing, &MaxSdk::LoadInterstitial, &E::InterstitialLoaded,
         &E::InterstitialLoadedStatusChanged, &E::InterstitialFailedToLoad, &E::InterstitialShown,
         &E::InterstitialFailedToShow, &E::InterstitialClicked, &E::InterstitialClosed},
        {Self::kRewardedVideoFormat, "Rewarded Video ID is invalid", &Config::_androidRewardedVideoAdUnitID,
         {"OnRewardedAdLoaded", "OnRewardedAdLoadFailed", "OnRewardedAdDisplayed", "OnRewardedAdFailedToDisplay",
          "OnRewardedAdClicked", "OnRewardedAdHidden", "OnRewardedAdRevenuePaid"},
         &Self::RewardedVideoData, &Self::SetRewardedVideoData, &Self::SetRewardedVideoErrorData,
         &Self::IsRewardedVideoLoaded, &Self::IsRewardedVideoLoading, &Self::SetIsRewardedVideoLoading,
         &Self::SetIsRewardedVideoShowing, &MaxSdk::LoadRewardedAd, &E::RewardedVideoLoaded,
         &E::RewardedVideoLoadedStatusChanged, &E::RewardedVideoFailedToLoad, &E::RewardedVideoShown,
         &E::RewardedVideoFailedToShow, &E::RewardedVideoClicked, nullptr},
        {Self::kAppOpenFormat, "App Open ID is invalid", &Config::_androidAppOpenAdUnitID,
         {"OnAppOpenAdLoaded", "OnAppOpenAdLoadFailed", "OnAppOpenAdDisplayed", "OnAppOpenAdFailedToDisplay",
          "OnAppOpenAdClicked", "OnAppOpenAdHidden", "OnAppOpenAdRevenuePaid"},
         &Self::AppOpenData, &Self::SetAppOpenData, &Self::SetAppOpenErrorData, &Self::IsAppOpenLoaded,
         &Self::IsAppOpenLoading, &Self::SetIsAppOpenLoading, &Self::SetIsAppOpenShowing, &MaxSdk::LoadAppOpenAd,
         &E::AppOpenLoaded, &E::AppOpenLoadedStatusChanged, &E::AppOpenFailedToLoad, &E::AppOpenShown,
         &E::AppOpenFailedToShow, &E::AppOpenClicked, &E::AppOpenClosed},
    };
    return kTraits[static_cast<int>(kind)];
}

const HandlerNames& Names(AdKind kind) {
    return Traits(kind).names;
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
    return Settings().*Traits(kind).unitId;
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
    return (this->*Traits(kind).data)();
}

void ApplovinMediationService::SetData(AdKind kind, std::shared_ptr<AdData> data) {
    (this->*Traits(kind).setData)(std::move(data));
}

void ApplovinMediationService::SetErrorData(AdKind kind, std::shared_ptr<AdErrorData> data) {
    (this->*Traits(kind).setErrorData)(std::move(data));
}

void ApplovinMediationService::SetLoading(AdKind kind, bool value) {
    (this->*Traits(kind).setLoading)(value);
}

void ApplovinMediationService::SetShowing(AdKind kind, bool value) {
    (this->*Traits(kind).setShowing)(value);
}

std::shared_ptr<AdData> ApplovinMediationService::NewData(AdKind kind) const {
    auto data = std::make_shared<AdData>();
    data->Id = UnitId(kind);
    data->Format = Traits(kind).format;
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
    initEvent_ = std::move(setResult);
    const ApplovinMediationServiceConfig& config = Settings();
    if (config._maxSdkKey.empty()) {
        Logger().Error("Application ID is invalid!");
        initEvent_(Pellmark::InitializationResult::FailedToInitialize);
        return;
    }
    Pellmark::MainThreadDispatcher::Instance();  // the revenue lines drain on its component: make it here
    Max().OnSdkInitialized.Add(
        [this](const Sdk::AppLovin::SdkConfiguration& configuration) { OnSdkInitializedEvent(configuration); });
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
    auto nameOnly = [this](const char* name) {
        return [this, name](const std::string& adUnitId, const AdInfo&) { Logger().Debug(std::string(name) + ": " + adUnitId); };
    };

    max.Banner.OnAdLoaded.Add([this](const std::string& unit, const AdInfo& info) { OnLoaded(AdKind::Banner, unit, info); });
    max.Banner.OnAdLoadFailed.Add(
        [this](const std::string& unit, const ErrorInfo& error) { OnLoadFailed(AdKind::Banner, unit, error); });
    max.Banner.OnAdClicked.Add([this](const std::string& unit, const AdInfo&) { OnClicked(AdKind::Banner, unit); });
    max.Banner.OnAdRevenuePaid.Add(
        [this](const std::string& unit, const AdInfo& info) { OnRevenuePaid(AdKind::Banner, unit, info); });
    max.Banner.OnAdExpanded.Add(nameOnly("OnBannerAdExpanded"));
    max.Banner.OnAdCollapsed.Add(nameOnly("OnBannerAdCollapsed"));

    max.Interstitial.OnAdLoaded.Add(
        [this](const std::string& unit, const AdInfo& info) { OnLoaded(AdKind::Interstitial, unit, info); });
    max.Interstitial.OnAdLoadFailed.Add(
        [this](const std::string& unit, const ErrorInfo& error) { OnLoadFailed(AdKind::Interstitial, unit, error); });
    max.Interstitial.OnAdDisplayed.Add(
        [this](const std::string& unit, const AdInfo&) { OnDisplayed(AdKind::Interstitial, unit); });
    max.Interstitial.OnAdClicked.Add(
        [this](const std::string& unit, const AdInfo&) { OnClicked(AdKind::Interstitial, unit); });
    max.Interstitial.OnAdHidden.Add([this](const std::string& unit, const AdInfo&) { OnHidden(AdKind::Interstitial, unit); });
    max.Interstitial.OnAdDisplayFailed.Add([this](const std::string& unit, const ErrorInfo& error, const AdInfo&) {
        OnDisplayFailed(AdKind::Interstitial, unit, error);
    });
    max.Interstitial.OnAdRevenuePaid.Add(
        [this](const std::string& unit, const AdInfo& info) { OnRevenuePaid(AdKind::Interstitial, unit, info); });

    max.Rewarded.OnAdLoaded.Add([this](const std::string& unit, const AdInfo& info) { OnLoaded(AdKind::Rewarded, unit, info); });
    max.Rewarded.OnAdLoadFailed.Add(
        [this](const std::string& unit, const ErrorInfo& error) { OnLoadFailed(AdKind::Rewarded, unit, error); });
    max.Rewarded.OnAdDisplayed.Add([this](const std::string& unit, const AdInfo&) { OnDisplayed(AdKind::Rewarded, unit); });
    max.Rewarded.OnAdClicked.Add([this](const std::string& unit, const AdInfo&) { OnClicked(AdKind::Rewarded, unit); });
    max.Rewarded.OnAdRevenuePaid.Add(
        [this](const std::string& unit, const AdInfo& info) { OnRevenuePaid(AdKind::Rewarded, unit, info); });
    max.Rewarded.OnAdHidden.Add([this](const std::string& unit, const AdInfo&) { OnHidden(AdKind::Rewarded, unit); });
    max.Rewarded.OnAdDisplayFailed.Add([this](const std::string& unit, const ErrorInfo& error, const AdInfo&) {
        OnDisplayFailed(AdKind::Rewarded, unit, error);
    });
    max.Rewarded.OnAdReceivedReward.Add(
        [this](const std::string& unit, const Reward& reward, const AdInfo&) { OnRewardReceived(unit, reward); });

    max.AppOpen.OnAdLoaded.Add([this](const std::string& unit, const AdInfo& info) { OnLoaded(AdKind::AppOpen, unit, info); });
    max.AppOpen.OnAdLoadFailed.Add(
        [this](const std::string& unit, const ErrorInfo& error) { OnLoadFailed(AdKind::AppOpen, unit, error); });
    max.AppOpen.OnAdDisplayed.Add([this](const std::string& unit, const AdInfo&) { OnDisplayed(AdKind::AppOpen, unit); });
    max.AppOpen.OnAdClicked.Add([this](const std::string& unit, const AdInfo&) { OnClicked(AdKind::AppOpen, unit); });
    max.AppOpen.OnAdRevenuePaid.Add(
        [this](const std::string& unit, const AdInfo& info) { OnRevenuePaid(AdKind::AppOpen, unit, info); });
    max.AppOpen.OnAdHidden.Add([this](const std::string& unit, const AdInfo&) { OnHidden(AdKind::AppOpen, unit); });
    max.AppOpen.OnAdDisplayFailed.Add([this](const std::string& unit, const ErrorInfo& error, const AdInfo&) {
        OnDisplayFailed(AdKind::AppOpen, unit, error);
    });
}

// --- loads and shows ---

void ApplovinMediationService::LoadBanner() {
    if (IsBannerLoaded() || IsBannerLoading())
        return;
    const std::string& unit = UnitId(AdKind::Banner);
    if (unit.empty()) {
        Logger().Error(Traits(AdKind::Banner).invalidIdMessage);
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
    const KindTraits& traits = Traits(kind);
    if ((this->*traits.isLoaded)() || (this->*traits.isLoading)())
        return;
    const std::string& unit = UnitId(kind);
    if (unit.empty()) {
        Logger().Error(traits.invalidIdMessage);
        return;
    }
    SetData(kind, NewData(kind));
    SetErrorData(kind, std::make_shared<AdErrorData>());
    (Max().*traits.load)(unit);
    SetLoading(kind, true);
    (Events().*traits.status).Raise();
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
    (Events().*Traits(kind).loaded).Raise();
    (Events().*Traits(kind).status).Raise();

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
    (Events().*Traits(kind).loadFailed).Raise();
    RaiseErrorData(kind, AdOpError::Load, error);
}

void ApplovinMediationService::OnDisplayed(AdKind kind, const std::string& adUnitId) {
    Logger().Debug(std::string(Names(kind).displayed) + ": " + adUnitId);
    SetShowing(kind, true);
    (Events().*Traits(kind).shown).Raise();
}

void ApplovinMediationService::OnDisplayFailed(AdKind kind, const std::string& adUnitId, const ErrorInfo& error) {
    Logger().Error(std::string(Names(kind).displayFailed) + ": " + adUnitId);
    Logger().Error(error.ToString());
    SetShowing(kind, false);
    if (Plain MediationServiceEvents::*showFailed = Traits(kind).showFailed)
        (Events().*showFailed).Raise();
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
    (Events().*Traits(kind).clicked).Raise();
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
    if (Plain MediationServiceEvents::*closed = Traits(kind).closed)
        (Events().*closed).Raise();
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
