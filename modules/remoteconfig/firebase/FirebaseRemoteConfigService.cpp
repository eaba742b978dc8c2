#include "modules/remoteconfig/firebase/FirebaseRemoteConfigService.h"

#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"
#include "framework/core/FrameworkScope.h"
#include "framework/logging/Extensions.h"
#include "framework/modules/QZUtility.h"
#include "framework/runtime/LoadTimeEntries.h"
#include "framework/runtime/TimeoutManager.h"
#include "modules/firebase/QZFirebaseBridge.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"

namespace CorvaneGames::QuellinModule::Services::Firebase {

using Pellmark::InitializationResult;
using Pellmark::TimeoutManager;

namespace {

struct ConfigState {
    std::shared_ptr<FirebaseRemoteConfigServiceConfig> config;
};

Sdk::Firebase::DefaultValue ToSdkDefault(const RemoteValue& value) {
    using Sdk::Firebase::DefaultValue;
    return std::visit(
        [](const auto& v) -> DefaultValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int64_t> ||
                          std::is_same_v<T, double> || std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, int32_t>)
                return static_cast<int64_t>(v);
            else if constexpr (std::is_same_v<T, float>)
                return static_cast<double>(v);
            else if constexpr (std::is_same_v<T, uint64_t>)
                return static_cast<int64_t>(v);
            else if constexpr (std::is_same_v<T, nlohmann::json>)
                return v.dump();
            else
                return std::monostate{};
        },
        value.Value());
}

// The steps that read the configuration fail, each on its own, while the asset is missing.
const FirebaseRemoteConfigServiceConfig& RequiredConfig() {
    const FirebaseRemoteConfigServiceConfig* config = FirebaseRemoteConfigService::Config();
    if (config == nullptr)
        throw std::runtime_error("FirebaseRemoteConfigServiceConfig is not found");
    return *config;
}

}  // namespace

void FirebaseRemoteConfigService::RegisterLoadTimeEntries() {
    Pellmark::LoadTimeEntries::Register(Pellmark::LoadStage::BeforeFirstScene, kServiceName,
                                        &FirebaseRemoteConfigService::Inject, Pellmark::LoadOrder::kModules);
}

FirebaseRemoteConfigServiceConfig* FirebaseRemoteConfigService::Config() {
    ConfigState& state = Pellmark::FrameworkScope::Get<ConfigState>();
    if (!state.config)
        state.config = Pellmark::QZUtility::LoadConfig<FirebaseRemoteConfigServiceConfig>();
    return state.config.get();
}

void FirebaseRemoteConfigService::RegisterToModule() {
    Quellin::RegisterService(kServiceName, adapter_);
}

void FirebaseRemoteConfigService::Initialize(Pellmark::SetResult setResult) {
    initResult_ = std::move(setResult);
    if (TimeoutManager* timeouts = TimeoutManager::Instance()) {
        timeouts->StartListeningForTimeout(std::string(TimeoutManager::InitializationContext),
                                           {this, &FirebaseRemoteConfigService::OnTimeout});
    }
    FirebaseModule::QZFirebaseBridge::Instance().WhenReady(Pellmark::InitializationCallback(
        [this](Pellmark::InitializationResult result) { ConfigureFirebase(result); }));
}

void FirebaseRemoteConfigService::OnTimeout() {
    AbortInitialization("Timeout");
}

void FirebaseRemoteConfigService::StopListening() {
    if (TimeoutManager* timeouts = TimeoutManager::Instance()) {
        timeouts->StopListeningForTimeout(std::string(TimeoutManager::InitializationContext),
                                          {this, &FirebaseRemoteConfigService::OnTimeout});
    }
}

void FirebaseRemoteConfigService::AbortInitialization(const std::string& message) {
    StopListening();
    abortActivation_ = true;
    Logger().Error(message);
    initResult_(Pellmark::InitializationResult::FailedToInitialize);
}

void FirebaseRemoteConfigService::ConfigureFirebase(Pellmark::InitializationResult result) {
    if (result == Pellmark::InitializationResult::FailedToInitialize) {
        AbortInitialization("Firebase is failed to initialize");
        return;
    }
    try {
        SetConfigSettings(
            [this] { SetDefaults([this] { Fetch([this] { ActivateFirebase([this] { Complete(); }); }); }); });
    } catch (const std::exception& e) {
        Engine::Log::Exception(e.what());
        AbortInitialization("Error occured while ConfigureFirebase");
    }
}

void FirebaseRemoteConfigService::RunStep(
    const char* step, const std::function<void(std::function<void(const std::string&)>)>& body, Next next) {
    const std::string abortMessage = std::string("Error occured while ") + step;
    // The step continues once: from its answer, or from its own failure when it never got to ask.
    auto answered = std::make_shared<bool>(false);
    try {
        body([this, abortMessage, next, answered](const std::string& error) {
            if (*answered)
                return;
            *answered = true;
            if (!error.empty()) {
                Engine::Log::Exception(error);
                AbortInitialization(abortMessage);
            }
            Continue(next);
        });
    } catch (const std::exception& e) {
        if (*answered)
            return;  // the failure came from a later step, which reported it already
        *answered = true;
        Engine::Log::Exception(e.what());
        AbortInitialization(abortMessage);
        Continue(next);
    }
}

void FirebaseRemoteConfigService::Continue(const Next& next) {
    try {
        next();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e.what());
        AbortInitialization("Error occured while ConfigureFirebase");
    }
}

void FirebaseRemoteConfigService::SetConfigSettings(Next next) {
    Logger().Debug("Set config settings");
    RunStep(
        "SetConfigSettings",
        [](std::function<void(const std::string&)> done) {
            Sdk::Firebase::ConfigSettings settings;
            settings.fetchTimeoutInMilliseconds = RequiredConfig().fetchTimeout;
            settings.minimumFetchIntervalInMilliseconds = kMinimumFetchIntervalMs;
            Sdk::Firebase::FirebaseRemoteConfig::Instance().SetConfigSettingsAsync(settings, std::move(done));
        },
        std::move(next));
}

void FirebaseRemoteConfigService::SetDefaults(Next next) {
    Logger().Debug("Set defaults");
    RunStep(
        "SetDefaults",
        [this](std::function<void(const std::string&)> done) {
            std::map<std::string, Sdk::Firebase::DefaultValue> defaults;
            for (const auto& [key, value] : Quellin::Instance().DefaultRemoteVariables())
                defaults[key] = ToSdkDefault(value);
            Sdk::Firebase::FirebaseRemoteConfig::Instance().SetDefaultsAsync(
                std::move(defaults), [this, done = std::move(done)](const std::string& error) {
                    // The reads may use the SDK from here on, whatever the outcome.
                    firebaseDefaultConfigReady_ = true;
                    done(error);
                });
        },
        std::move(next));
}

void FirebaseRemoteConfigService::Fetch(Next next) {
    Logger().Debug("Fetch configurations");
    RunStep(
        "Fetch",
        [](std::function<void(const std::string&)> done) {
            Sdk::Firebase::FirebaseRemoteConfig::Instance().FetchAsync(RequiredConfig().fetchCacheDuration,
                                                                       std::move(done));
        },
        std::move(next));
}

void FirebaseRemoteConfigService::ActivateFirebase(Next next) {
    if (abortActivation_) {
        next();
        return;
    }
    Logger().Debug("Activate configurations");
    RunStep(
        "ActivateFirebase",
        [](std::function<void(const std::string&)> done) {
            Sdk::Firebase::FirebaseRemoteConfig::Instance().ActivateAsync(
                [done = std::move(done)](bool, const std::string& error) { done(error); });
        },
        std::move(next));
}

void FirebaseRemoteConfigService::Complete() {
    Logger().Info("Initialization complete...");
    StopListening();
    initResult_(Pellmark::InitializationResult::Initialized);
}

RemoteValue FirebaseRemoteConfigService::GetValue(Engine::FieldKind type, const std::string& key) {
    if (!firebaseDefaultConfigReady_ || abortActivation_) {
        RemoteValueMap& defaults = Quellin::Instance().DefaultRemoteVariables();
        auto found = defaults.find(key);
        if (found != defaults.end())
            return found->second;
        Utilities::Extensions::Error(*this,
                                     key + " isn't in defaultValues dictionary. Returning\"default\"...");
        return RemoteValue();
    }
    const Sdk::Firebase::ConfigValue value = Sdk::Firebase::FirebaseRemoteConfig::Instance().GetValue(key);
    switch (type) {
        case Engine::FieldKind::Bool:
            return value.BooleanValue();
        case Engine::FieldKind::Int64:
            return value.LongValue();
        case Engine::FieldKind::Int32: {
            const int64_t number = value.LongValue();
            if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
                throw std::out_of_range("Value of " + key + " does not fit a 32-bit integer: " + value.text);
            return static_cast<int32_t>(number);
        }
        case Engine::FieldKind::Float:
            return static_cast<float>(value.DoubleValue());
        case Engine::FieldKind::Double:
            return value.DoubleValue();
        case Engine::FieldKind::Enum:
            // Kept as the SDK's 64-bit integer; Quellin applies integral numbers to enumerations.
            return value.LongValue();
        default:
            return value.StringValue();
    }
}

}  // namespace CorvaneGames::QuellinModule::Services::Firebase
