/*
 * Carries the SDK's start from the load-time entries to its result. Install publishes the bridge,
 * Inject loads the configuration and may call Initialize, Initialize waits for the consent module,
 * and OnConsentReady turns configuration and consent into SDK settings and hands them over.
 * OnSdkInitialized then reports the outcome. The result callback rests in initResult_ across these
 * waits, and both ways out of OnConsentReady before the SDK call report a failure through it.
 */
#include "modules/admost/QZAdmostBridge.h"

#include <utility>

#include "framework/core/FrameworkScope.h"
#include "framework/modules/QZUtility.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "modules/analytics/adjust/AdjustAnalyticsService.h"
#include "modules/consent/DataUsageConsentManager.h"

namespace CorvaneGames::AdmostBridge {
namespace {

using Pellmark::InitializationResult;
using DataUsageConsent::DataUsageConsentManager;
using DataUsageConsent::UserResponse;

struct BridgeStatics {
    std::shared_ptr<AdmostConfig> config;
    // Tells a load that found nothing from no load at all: with config null and this true,
    // Config() returns null without asking for the asset again.
    bool configLoaded = false;
    bool isChildApp = false;
};

BridgeStatics& Statics() {
    return Pellmark::FrameworkScope::Get<BridgeStatics>();
}

const char* Flag(bool value) {
    return value ? "1" : "0";
}

// Loads without looking at the cache, so Inject replaces whatever an earlier Config() call stored.
// The returned pointer is owned by statics.config; do not delete it or keep it across another
// load.
const AdmostConfig* LoadConfig() {
    BridgeStatics& statics = Statics();
    statics.config = Pellmark::QZUtility::LoadConfig<AdmostConfig>();
    statics.configLoaded = true;
    return statics.config.get();
}

}  // namespace

bool QZAdmostBridge::IsChildApp() {
    return Statics().isChildApp;
}

void QZAdmostBridge::SetIsChildApp(bool value) {
    Statics().isChildApp = value;
}

const AdmostConfig* QZAdmostBridge::Config() {
    BridgeStatics& statics = Statics();
    if (!statics.configLoaded)
        return LoadConfig();
    return statics.config.get();
}

Sdk::Admost::AdmostInitConfig QZAdmostBridge::BuildSdkConfig(const AdmostConfig& config, bool isChildApp,
                                                             UserResponse consent, bool gdprRequired,
                                                             bool ccpaRequired) {
    Sdk::Admost::AdmostInitConfig sdkConfig;
    sdkConfig.androidAppId = config.AndroidAppId;
    sdkConfig.childUser = Flag(isChildApp);
    sdkConfig.huaweiApp = config.IsHuaweiApp;
    sdkConfig.userConsent = Flag(consent == UserResponse::Yes);
    sdkConfig.subjectToGDPR = Flag(gdprRequired);
    sdkConfig.subjectToCCPA = Flag(ccpaRequired);
    return sdkConfig;
}

void QZAdmostBridge::Install() {
    IAdmostSdkBridge::Install(&Instance());
    // The lambda captures nothing and looks up the SDK instance when an id arrives, not at
    // installation.
    BriskoModule::Services::Adjust::AdjustAnalyticsService::SetAdmostUserIdSetter(
        [](const std::string& adjustId) { Sdk::Admost::Admost::Instance().SetUserId(adjustId); });
}

void QZAdmostBridge::Inject() {
    const AdmostConfig* config = LoadConfig();
    if (config == nullptr) {
        Instance().Logger().Error("Admost Config is corrupt!");
        return;
    }
    if (config->AutoInitialize)
        Instance().Initialize();
}

void QZAdmostBridge::RegisterLoadTimeEntries() {
    // Installed ahead of the analytics adapters' registrations, so their start-ups find it.
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "QZAdmostBridge.Install",
                                        &QZAdmostBridge::Install, Pellmark::LoadOrder::kModules - 1);
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::AfterFirstScene, "QZAdmostBridge",
                                        &QZAdmostBridge::Inject, Pellmark::LoadOrder::kModulesAfterScene);
}

// setResult is stored before the wait is registered, because OnConsentReady and OnSdkInitialized
// report through initResult_ and have no other way to reach the waiters.
void QZAdmostBridge::Initialize(Pellmark::SetResult setResult) {
    initResult_ = std::move(setResult);
    DataUsageConsentManager& consent = DataUsageConsentManager::Instance();
    if (!consent.Ready()) {
        Logger().Warning(
            "DataUsageConsentManager is required for QZAdmostBridge. Will continue after DataUsageConsentManager "
            "initialization");
    }
    consent.WhenReady([this](InitializationResult) { OnConsentReady(); });
}

void QZAdmostBridge::OnConsentReady() {
    // The configuration is fetched again here because Initialize can also be called directly,
    // without Inject having loaded it.
    const AdmostConfig* config = Config();
    if (config == nullptr) {
        Logger().Error("Admost Config is corrupt!");
        initResult_(InitializationResult::FailedToInitialize);
        return;
    }
    // Only the Android id is tested, as it is the one BuildSdkConfig passes on. An empty id ends
    // the start before the SDK is called.
    if (config->AndroidAppId.empty()) {
        Logger().Error("Application ID is invalid!");
        initResult_(InitializationResult::FailedToInitialize);
        return;
    }
    Sdk::Admost::AdmostInitConfig sdkConfig =
        BuildSdkConfig(*config, IsChildApp(), DataUsageConsentManager::UserConsent(),
                       DataUsageConsentManager::IsGDPRRequired(), DataUsageConsentManager::IsCCPARequired());
    Sdk::Admost::Admost::Instance().Initialize(
        sdkConfig, [this](bool success, const std::string& message) { OnSdkInitialized(success, message); });
}

void QZAdmostBridge::OnSdkInitialized(bool success, const std::string& message) {
    if (success) {
        Logger().Info("OnInitialized");
    } else {
        Logger().Error("OnInitialized: " + message);
    }
    // The message goes to the log only; waiters learn just success or failure.
    initResult_(success ? InitializationResult::Initialized : InitializationResult::FailedToInitialize);
}

}  // namespace CorvaneGames::AdmostBridge
