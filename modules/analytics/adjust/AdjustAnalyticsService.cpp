/*
 * Connects the registry's sends to the Adjust SDK. Inject loads the configuration and registers
 * the adapter; Initialize later fills an SDK configuration, starts the SDK and reports the result.
 * Each send wraps its work in WhenInitialized, so argument checks, token lookups and SDK calls
 * happen when the send runs, not when it is requested. In the other direction the SDK's delegates
 * log event results, turn deep links into events and pass attributions to the Admost bridge. The
 * configuration and the Admost setter sit in a scope-held state that the static functions can
 * reach without an adapter instance.
 */
#include "modules/analytics/adjust/AdjustAnalyticsService.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/util/Format.h"
#include "framework/core/FrameworkScope.h"
#include "framework/modules/QZUtility.h"
#include "framework/runtime/AdIdUtility.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "framework/runtime/TimeoutManager.h"
#include "modules/analytics/BriskoUtility.h"
#include "modules/analytics/admost/IAdmostSdkBridge.h"
#include "modules/remoteconfig/Quellin.h"
#include "sdk/adjust/Adjust.h"

namespace CorvaneGames::BriskoModule::Services::Adjust {
namespace {

// Both members start out empty: the configuration is filled by ServiceConfig on demand, the setter
// by whoever calls SetAdmostUserIdSetter.
struct AdapterState {
    std::shared_ptr<AdjustAnalyticsServiceConfig> config;
    AdjustAnalyticsService::AdmostUserIdSetter admostUserIdSetter;
};

AdapterState& Adapter() {
    return Pellmark::FrameworkScope::Get<AdapterState>();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The cast relies on both enums using the same numbers; renumbering AdjustLogLevel would silently
// select a different SDK level.
Sdk::Adjust::LogLevel ToSdk(Adjust::AdjustLogLevel level) {
    return static_cast<Sdk::Adjust::LogLevel>(static_cast<int>(level));
}

// Anything other than Sandbox becomes Production, including a number outside the enum.
Sdk::Adjust::Environment ToSdk(AdjustEnvironment environment) {
    return environment == AdjustEnvironment::Sandbox ? Sdk::Adjust::Environment::Sandbox
                                                     : Sdk::Adjust::Environment::Production;
}

// An empty name gives an empty token, and a name without a table row is its own token:
// "onDeeplink" with no row is sent as "onDeeplink".
std::string Token(const std::string& eventName) {
    return BriskoUtility::GetToken<IAdjustAnalyticsService>(eventName).value_or(std::string());
}

}  // namespace

AdjustAnalyticsServiceConfig* AdjustAnalyticsService::ServiceConfig() {
    AdapterState& state = Adapter();
    // A failed load leaves the pointer null and is not remembered, so the next call tries again.
    // The state keeps ownership; callers get a plain pointer they must not delete.
    if (!state.config)
        state.config = Pellmark::QZUtility::LoadConfig<AdjustAnalyticsServiceConfig>();
    return state.config.get();
}

void AdjustAnalyticsService::Inject() {
    // ServiceConfig must run first, because it fills the shared pointer that RegisterConfig
    // receives on the next line.
    if (ServiceConfig() != nullptr) {
        QuellinModule::Quellin::RegisterConfig(Adapter().config);
    } else {
        Instance().Logger().Error("AdjustAnalyticsServiceConfig is not found!");
    }
    // Registration happens even without the asset, so that Initialize can still report
    // FailedToInitialize for this adapter.
    Instance().RegisterToModule();
    // A source that is already set is kept; the SDK only fills the gap.
    if (!Pellmark::AdIdUtility::HasSource()) {
        Pellmark::AdIdUtility::SetSource([](Pellmark::AdIdUtility::AdIdCallback callback) {
            Sdk::Adjust::Adjust::Instance().GetGoogleAdId(std::move(callback));
        });
    }
}

void AdjustAnalyticsService::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, "AdjustAnalyticsService",
                                        &AdjustAnalyticsService::Inject, Pellmark::LoadOrder::kModules);
}

std::optional<std::string> AdjustAnalyticsService::AdjustDeviceId() {
    return Sdk::Adjust::Adjust::Instance().Adid();
}

void AdjustAnalyticsService::SetAdmostUserIdSetter(AdmostUserIdSetter setter) {
    Adapter().admostUserIdSetter = std::move(setter);
}

void AdjustAnalyticsService::RegisterToModule() {
    Brisko::RegisterService(*this);
}

// Each path calls setResult exactly once: with failure when there is no configuration, otherwise
// after the SDK has been started. The SDK configuration, delegates included, is completed before
// Start receives it.
void AdjustAnalyticsService::Initialize(Pellmark::SetResult setResult) {
    AdjustAnalyticsServiceConfig* config = ServiceConfig();
    if (config == nullptr) {
        // Without its asset there is no token to start the SDK with; the sends are dropped.
        Logger().Error("AdjustAnalyticsServiceConfig is not found!");
        setResult(Pellmark::InitializationResult::FailedToInitialize);
        return;
    }
    // The Android token serves every platform.
    const std::string appToken = config->androidAppToken;
    Sdk::Adjust::AdjustConfig adjustConfig(appToken, ToSdk(config->Environment));
    adjustConfig.logLevel = ToSdk(config->AdjustLogLevel);
    adjustConfig.sendInBackground = true;
    // Set regardless of the configuration's deeplink flag, which governs only the "onDeeplink"
    // event sent by DeferredDeeplinkCallback.
    adjustConfig.launchDeferredDeeplink = true;
    // This delegate and those below capture this, so the adapter has to live as long as the SDK
    // may call them.
    adjustConfig.logDelegate = [this](const std::string& line) { Logger().Debug(line); };
    adjustConfig.eventSuccessDelegate = [this](const Sdk::Adjust::AdjustEventSuccess& success) {
        EventSuccessCallback(success);
    };
    adjustConfig.eventFailureDelegate = [this](const Sdk::Adjust::AdjustEventFailure& failure) {
        EventFailureCallback(failure);
    };
    adjustConfig.deferredDeeplinkDelegate = [this](const std::string& url) { DeferredDeeplinkCallback(url); };
    adjustConfig.attributionChangedDelegate = [this](const Sdk::Adjust::AdjustAttribution& attribution) {
        // The flag is raised before the hand-over, so an attribution counts as heard even when
        // there is no Admost bridge to receive it.
        attributionHeard_.store(true);
        SetAdjustIdToAdmost(attribution);
    };
    Sdk::Adjust::Adjust::Instance().Start(adjustConfig);
    AwaitAttribution();
    Logger().Debug("Initialized Adjust Analytics with token \"{0}\"", appToken);
    // Success means that Start has returned; the first attribution may still be outstanding and
    // does not change this result.
    setResult(Pellmark::InitializationResult::Initialized);
}

void AdjustAnalyticsService::AwaitAttribution() {
    Pellmark::TimeoutManager* timeouts = Pellmark::TimeoutManager::Instance();
    // Without a time-out manager the first attribution is simply not watched; start-up carries on.
    if (timeouts == nullptr)
        return;
    timeouts->CreateContext(kAttributionContext, Pellmark::TimeoutManager::DefaultTimeout);
    timeouts->StartListeningForTimeout(kAttributionContext, {this, &AdjustAnalyticsService::OnAttributionTimeout});
}

void AdjustAnalyticsService::OnAttributionTimeout() {
    // The same object and method pair as in AwaitAttribution identifies the listener to remove.
    if (Pellmark::TimeoutManager* timeouts = Pellmark::TimeoutManager::Instance())
        timeouts->StopListeningForTimeout(kAttributionContext, {this, &AdjustAnalyticsService::OnAttributionTimeout});
    // An arriving attribution does not cancel the listener, so the time-out can fire after a
    // success; the flag tells the two cases apart. It is atomic because the delegate may set it on
    // another thread.
    if (attributionHeard_.load())
        return;
    Logger().Error(Engine::Format(
        "No attribution within {0} s; the Adjust device id stays unknown and reaches Admost when it comes",
        Pellmark::TimeoutManager::DefaultTimeout));
}

void AdjustAnalyticsService::SendCustom(std::string eventName,
                                        std::optional<AnalyticsParameters> parameters) {
    // The arguments are moved into the action because it may run long after this call has
    // returned. An empty name is therefore logged when the send runs, and the caller gets no error
    // back.
    WhenInitialized(
        [this, eventName = std::move(eventName), parameters = std::move(parameters)] {
            if (eventName.empty()) {
                Logger().Error("eventName is invalid!");
                return;
            }
            // Looked up at send time, so a held event uses the table as it stands once the adapter
            // has started.
            const std::string token = Token(eventName);
            Sdk::Adjust::AdjustEvent event(token);
            if (parameters) {
                for (const auto& [key, value] : *parameters)
                    event.AddCallbackParameter(key, AnalyticsParameters::ValueText(value));
            }
            Logger().Debug("Send custom event: {0} ({1})", eventName, token);
            if (parameters) {
                std::string text;
                // The text so far goes back in as {0}, so each pass adds one "key: value" line.
                for (const auto& [key, value] : *parameters)
                    text = Engine::Format("{0}{1}: {2}\n", text, key, AnalyticsParameters::ValueText(value));
                Logger().Debug("Parameters:\n" + text);
            }
            Sdk::Adjust::Adjust::Instance().TrackEvent(event);
        },
        "SendCustom");
}

std::optional<std::string> AdjustAnalyticsService::AdRevenueSource(const std::string& sdkSource) {
    const std::string lower = Lower(sdkSource);
    static constexpr std::pair<const char*, const char*> kSources[] = {
        {"applovin", "applovin_max_sdk"}, {"admost", "admost_sdk"},         {"mopub", "mopub"},
        {"admob", "admob_sdk"},           {"ironsource", "ironsource_sdk"},
    };
    // Table order decides, not the position in the text: "AdMob via Admost" gives "admost_sdk",
    // because "admost" is tried before "admob". "AppLovin MAX" is lowered to "applovin max" and
    // gives "applovin_max_sdk".
    for (const auto& [word, source] : kSources) {
        if (lower.find(word) != std::string::npos)
            return std::string(source);
    }
    return std::nullopt;
}

void AdjustAnalyticsService::SendAdRevenue(double revenue, std::string networkName, std::string adUnitId,
                                           std::string placement, std::string sdkSource,
                                           std::string currency) {
    WhenInitialized(
        [this, revenue, networkName = std::move(networkName), adUnitId = std::move(adUnitId),
         placement = std::move(placement), sdkSource = std::move(sdkSource), currency = std::move(currency)] {
            // Worked out before the checks but tested after the revenue, so a call with both wrong
            // logs only the revenue error. Zero and negative amounts are refused too.
            const std::optional<std::string> source = AdRevenueSource(sdkSource);
            // Also rejects NaN.
            if (!(revenue > 0.0)) {
                Logger().Error("Revenue value is invalid.");
                return;
            }
            if (!source) {
                Logger().Error("source is invalid!");
                return;
            }
            Sdk::Adjust::AdjustAdRevenue record(*source);
            record.SetRevenue(revenue, currency);
            record.SetAdRevenueNetwork(networkName);
            record.SetAdRevenueUnit(adUnitId);
            record.SetAdRevenuePlacement(placement);
            Sdk::Adjust::Adjust::Instance().TrackAdRevenue(record);
            Logger().Debug("Send ad revenue event: {0} ({1}): {2} {3}; {4}; {5}", *source, networkName,
                           revenue, currency, adUnitId, placement);
        },
        "SendAdRevenue");
}

void AdjustAnalyticsService::SendAdRevenue(std::string source, std::string payload) {
    WhenInitialized(
        [this, source = std::move(source), payload = std::move(payload)] {
            if (source.empty()) {
                Logger().Error("source is invalid!");
                return;
            }
            if (payload.empty()) {
                Logger().Error("payload is invalid!");
                return;
            }
            // The source is looked up in the event table like an event name, not through
            // AdRevenueSource; a source without a row is passed on unchanged. The payload is
            // forwarded without being parsed.
            const std::string adjustSource = Token(source);
            Sdk::Adjust::Adjust::Instance().TrackAdRevenue(adjustSource, payload);
            Logger().Debug("Send ad revenue event: {0} ({1})", source, adjustSource);
        },
        "SendAdRevenue");
}

void AdjustAnalyticsService::SendECPMEvent(std::string eventName, double ecpm, std::string currency) {
    WhenInitialized(
        [this, eventName = std::move(eventName), ecpm, currency = std::move(currency)] {
            if (eventName.empty()) {
                Logger().Error("eventName is invalid!");
                return;
            }
            const std::string token = Token(eventName);
            Sdk::Adjust::AdjustEvent event(token);
            // The eCPM figure travels as the revenue of an ordinary event, not as an ad-revenue
            // record.
            event.SetRevenue(ecpm, currency);
            Sdk::Adjust::Adjust::Instance().TrackEvent(event);
            Logger().Debug("Send ECPM event: {0} ({1})", eventName, token);
        },
        "SendECPMEvent");
}

void AdjustAnalyticsService::UpdateConversion(int) {
    WhenInitialized([] {}, "UpdateConversion");
}

void AdjustAnalyticsService::DeferredDeeplinkCallback(const std::string& deeplinkURL) {
    Logger().Debug("Deeplink URL: " + deeplinkURL);
    // The flag is read on every callback, so a changed configuration value applies to the next
    // link. The URL is logged in any case; the event also needs a non-empty URL and a loaded
    // configuration.
    AdjustAnalyticsServiceConfig* config = ServiceConfig();
    if (!deeplinkURL.empty() && config != nullptr && config->deeplink)
        OnDeeplink(deeplinkURL);
}

void AdjustAnalyticsService::OnDeeplink(std::string url) {
    // A link can arrive while Start is still running, before the result is reported; waiting here
    // holds the event until then.
    WhenInitialized(
        [url = std::move(url)] {
            Sdk::Adjust::AdjustEvent event(Token("onDeeplink"));
            event.AddCallbackParameter("deeplink", url);
            Sdk::Adjust::Adjust::Instance().TrackEvent(event);
        },
        "OnDeeplink");
}

namespace {

// A template because the success and failure records are separate types that share these six
// optional fields. The table holds pointers to the record's members, which avoids copying and is
// valid only while the record lives.
template <class TRecord>
void LogRecord(Utilities::Logger& logger, const TRecord& record) {
    const std::pair<const char*, const std::optional<std::string>*> fields[] = {
        {"Message: ", &record.message},
        {"Timestamp: ", &record.timestamp},
        {"Adid: ", &record.adid},
        {"EventToken: ", &record.eventToken},
        {"CallbackId: ", &record.callbackId},
        {"JsonResponse: ", &record.jsonResponse},
    };
    for (const auto& [label, value] : fields) {
        // The check must precede the double dereference: the first star follows the pointer, the
        // second opens the optional, which has to hold a value.
        if (value->has_value())
            logger.Debug(std::string(label) + **value);
    }
}

}  // namespace

void AdjustAnalyticsService::EventSuccessCallback(const Sdk::Adjust::AdjustEventSuccess& success) {
    Logger().Debug("Event tracked successfully!");
    LogRecord(Logger(), success);
}

void AdjustAnalyticsService::EventFailureCallback(const Sdk::Adjust::AdjustEventFailure& failure) {
    Logger().Debug("Event tracking failed!");
    LogRecord(Logger(), failure);
    // Only the failure record is read for willRetry, so it is logged here and not in LogRecord.
    Logger().Debug(std::string("WillRetry: ") + (failure.willRetry ? "True" : "False"));
}

void AdjustAnalyticsService::SetAdjustIdToAdmost(const Sdk::Adjust::AdjustAttribution& attribution) {
    Admost::IAdmostSdkBridge* bridge = Admost::IAdmostSdkBridge::Installed();
    // Without an Admost bridge in this build the SDK never starts, so the hand-over never happens.
    if (bridge == nullptr)
        return;
    // The attribution is captured by value, since the bridge may run this after the SDK's
    // reference has expired.
    bridge->WhenInitialized([this, attribution] {
        const std::string adid = attribution.adid.value_or(std::string());
        Logger().Debug("Setting adjust ad id to admost. Adjust Ad Id: " + adid);
        // The setter is fetched when the action runs, so the Admost side may install it after the
        // attribution arrived. An attribution without a device id passes an empty string.
        if (const AdmostUserIdSetter& setter = Adapter().admostUserIdSetter)
            setter(adid);
        // This is the only place that stores it, so AdjustAttribution() stays empty until the
        // bridge has started.
        adjustAttribution_ = attribution;
    });
}

}  // namespace CorvaneGames::BriskoModule::Services::Adjust
