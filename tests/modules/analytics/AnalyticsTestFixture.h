#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/core/InitializationResult.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/support/FrameworkTestFixture.h"
#include "modules/analytics/AnalyticsServiceBase.h"
#include "modules/analytics/Brisko.h"
#include "modules/analytics/IAnalyticsService.h"
#include "modules/remoteconfig/IRemoteSettingsService.h"
#include "modules/remoteconfig/Quellin.h"

namespace CorvaneGames::BriskoModule::Testing {

using Result = Pellmark::InitializationResult;

// The remote-setting provider "Remote": serves the values the test sets and otherwise Quellin's defaults;
// answers its start-up at once unless the test holds it back.
class RemoteProvider : public QuellinModule::IRemoteSettingsService {
public:
    std::map<std::string, QuellinModule::RemoteValue> values;
    bool answerAtOnce = true;

    void Initialize() override {
        if (answerAtOnce)
            Answer(Result::Initialized);
    }
    bool Ready() const override { return result_ == Result::Initialized; }
    void WhenReady(Pellmark::InitializationCallback callback) override {
        if (result_.has_value()) {
            callback(*result_);
            return;
        }
        waiters_.push_back(std::move(callback));
    }
    QuellinModule::RemoteValue GetValue(Engine::FieldKind, const std::string& key) override {
        auto found = values.find(key);
        if (found != values.end())
            return found->second;
        auto& defaults = QuellinModule::Quellin::Instance().DefaultRemoteVariables();
        auto fallback = defaults.find(key);
        return fallback != defaults.end() ? fallback->second : QuellinModule::RemoteValue();
    }
    void Answer(Result result) {
        if (result_.has_value())
            return;
        result_ = result;
        std::vector<Pellmark::InitializationCallback> waiters = std::move(waiters_);
        for (const auto& waiter : waiters)
            waiter(result);
    }

private:
    std::optional<Result> result_;
    std::vector<Pellmark::InitializationCallback> waiters_;
};

// The analytics interface of the scripted adapters.
class ITestAnalyticsService : public IAnalyticsService {
public:
    virtual void SendPing(std::string text) = 0;
};

// An adapter whose start-up the test scripts: it answers at once with `answer`, or when the test calls
// Answer. Delivered sends are kept in `delivered` ("SendCustom:name", "SendPing:text").
template <class TSelf>
class ScriptedAdapter : public AnalyticsServiceBase<TSelf, ITestAnalyticsService> {
public:
    using Base = AnalyticsServiceBase<TSelf, ITestAnalyticsService>;
    using Base::Initialize;

    bool answerAtOnce = true;
    Result answer = Result::Initialized;
    int initializeCalls = 0;
    std::vector<std::string> delivered;

    void SendCustom(std::string eventName, std::optional<AnalyticsParameters>) override {
        this->WhenInitialized([this, eventName] { delivered.push_back("SendCustom:" + eventName); },
                              "SendCustom");
    }
    void SendPing(std::string text) override {
        this->WhenInitialized([this, text] { delivered.push_back("SendPing:" + text); }, "SendPing");
    }
    void Answer(Result result) { setResult_(result); }
    void Register() { RegisterToModule(); }

protected:
    void RegisterToModule() override { Brisko::RegisterService(*this); }
    void Initialize(Pellmark::SetResult setResult) override {
        ++initializeCalls;
        setResult_ = std::move(setResult);
        if (answerAtOnce)
            setResult_(answer);
    }

private:
    Pellmark::SetResult setResult_;
};

class AlphaAnalytics : public ScriptedAdapter<AlphaAnalytics> {};
class BetaAnalytics : public ScriptedAdapter<BetaAnalytics> {};
class GammaAnalytics : public ScriptedAdapter<GammaAnalytics> {};

// A runtime with the analytics registry's configuration, Quellin's configuration (the registry's two remote
// keys served by the provider "Remote") and the key-value store's settings, the connectivity monitor, and
// the provider registered with Quellin.
class AnalyticsTestFixture : public Pellmark::Testing::FrameworkTestFixture {
protected:
    static constexpr const char* kBriskoFields = R"("Enabled": true, "LogFlags": "All")";

    // `briskoFields` is the inside of BriskoConfig's "fields"; nullptr writes no asset.
    void Start(const char* briskoFields = kBriskoFields, bool quellinEnabled = true,
               Engine::NetworkReachability reachability =
                   Engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
        if (briskoFields != nullptr) {
            WriteAsset("Config/BriskoConfig",
                       std::string(R"({"type": "BriskoConfig", "fields": {)") + briskoFields + "}}");
        }
        WriteAsset("Config/QuellinConfig",
                   std::string(R"({"type": "QuellinConfig", "fields": {"Enabled": )") +
                       (quellinEnabled ? "true" : "false") +
                       R"(, "LogFlags": "All", "settingProviderMap": {"analyticsEnabled": "Remote",
                       "analyticsLogFlags": "Remote"}}})");
        WriteAsset("Config/KelmoSettings", R"({"type": "KelmoSettings", "fields": {"passPhrase": ")" +
                                               std::string(100, 'b') + R"("}})");
        StartRuntime();
        Engine::Application::SetInternetReachability(reachability);
        Pellmark::InternetConnectionManager::Inject();
        QuellinModule::Quellin::RegisterService("Remote", provider_);
        Log().Clear();
    }

    RemoteProvider& Provider() { return provider_; }

    void StartQuellin() { QuellinModule::Quellin::Instance().Initialize(); }

    // Starts the registry and returns what its waiters heard so far.
    std::vector<Result> StartBrisko() {
        auto heard = std::make_shared<std::vector<Result>>();
        heard_ = heard;
        Brisko::Instance().WhenReady([heard](Result result) { heard->push_back(result); });
        Brisko::Instance().Initialize();
        return *heard;
    }
    std::vector<Result> Heard() const { return heard_ ? *heard_ : std::vector<Result>{}; }

    // The captured lines that begin with "[PREFIX] ", in order.
    std::vector<std::string> LinesOf(const std::string& prefix) {
        std::vector<std::string> lines;
        for (const std::string& text : Log().Texts()) {
            if (text.rfind("[" + prefix + "] ", 0) == 0)
                lines.push_back(text);
        }
        return lines;
    }

private:
    RemoteProvider provider_;
    std::shared_ptr<std::vector<Result>> heard_;
};

}  // namespace CorvaneGames::BriskoModule::Testing
