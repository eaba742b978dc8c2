#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/logging/LogFlags.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/remoteconfig/RemoteSettingTableBuilder.h"
#include "modules/remoteconfig/ScriptedRemoteSettingsService.h"
#include "support/SandboxFolders.h"

namespace CorvaneGames::QuellinModule::Testing {

// A configuration with one remote setting of each kept kind.
class TestRemoteConfig : public Engine::Asset {
    ENGINE_ASSET(TestRemoteConfig)

public:
    bool flag = false;
    int32_t count = 1;
    Utilities::LogFlags level = Utilities::LogFlags::Error;
    float hour = 7.0f;
    std::string token;
    std::vector<int32_t> thresholds{100, 500, 1000};

    static void DescribeFields(Engine::FieldTableBuilder<TestRemoteConfig>& t) {
        t.Field("flag", &TestRemoteConfig::flag);
        t.Field("count", &TestRemoteConfig::count);
        t.Field("level", &TestRemoteConfig::level);
        t.Field("hour", &TestRemoteConfig::hour);
        t.Field("token", &TestRemoteConfig::token);
        t.Field("thresholds", &TestRemoteConfig::thresholds);
    }
    static void DescribeRemoteSettings(RemoteSettingTableBuilder<TestRemoteConfig>& t) {
        t.Setting({"flag"}, "flag", &TestRemoteConfig::flag);
        t.Setting({"count"}, "count", &TestRemoteConfig::count);
        t.Setting({"level"}, "level", &TestRemoteConfig::level);
        t.Setting({"hour"}, "hour", &TestRemoteConfig::hour);
        t.Setting({"token"}, "token", &TestRemoteConfig::token);
        t.Setting({"thresholds", false, Parser::JSON}, "thresholds", &TestRemoteConfig::thresholds);
    }
};

// Launches of the game on the virtual clock over one data folder (so the cache survives a relaunch), an
// assets folder the test writes, and a log capture.
class QuellinTestFixture : public ::testing::Test {
protected:
    using Result = Pellmark::InitializationResult;
    static constexpr const char* kAppId = "com.corvanegames.quiver";
    static constexpr const char* kConfigPath = "Config/TestRemoteConfig";

    void SetUp() override {
        folders_.emplace("quellin-test");
        root_ = folders_->Root();
        capture_ = std::make_unique<Engine::LogCapture>();
        WriteAsset("Config/KelmoSettings", R"({"type": "KelmoSettings", "fields": {"passPhrase": ")" +
                                               std::string(100, 'q') + R"("}})");
        WriteQuellinConfig(R"({"flag": "Primary", "count": "Primary", "level": "Primary", "hour": "Primary",
                               "token": "Primary", "thresholds": "Primary"})");
        WriteAsset(kConfigPath, R"({"type": "TestRemoteConfig", "fields": {"flag": false, "count": 1,
                   "level": "Error", "hour": 7, "token": "asset", "thresholds": [100, 500, 1000]}})");
    }

    void TearDown() override {
        runtime_.reset();
        providers_.clear();
        capture_.reset();
        folders_.reset();
    }

    void WriteAsset(const std::string& resourcePath, const std::string& json) {
        folders_->WriteAsset(resourcePath, json);
    }
    void WriteQuellinConfig(const std::string& providerMap, bool autoInitialize = false) {
        WriteAsset("Config/QuellinConfig", R"({"type": "QuellinConfig", "fields": {"Enabled": true,
                   "LogFlags": "All", "AutoInitialize": )" +
                                               std::string(autoInitialize ? "true" : "false") +
                                               R"(, "settingProviderMap": )" + providerMap + "}}");
    }

    // Ends the running launch (if any) and starts a new one: a new runtime over the same folders, the
    // connectivity monitor made with the given reachability, no registrations yet.
    void Launch(Engine::NetworkReachability reachability =
                    Engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
        runtime_.reset();
        providers_.clear();
        Engine::RuntimeOptions options = folders_->Options();
        runtime_ = std::make_unique<Engine::Runtime>(options);
        Engine::Application::SetInternetReachability(reachability);
        Pellmark::InternetConnectionManager::Inject();
    }

    // A provider registered under the name for this launch.
    ScriptedRemoteSettingsService& AddProvider(const std::string& name) {
        providers_.push_back(std::make_unique<ScriptedRemoteSettingsService>());
        Quellin::RegisterService(name, *providers_.back());
        return *providers_.back();
    }

    // The test configuration of this launch, registered with Quellin.
    std::shared_ptr<TestRemoteConfig> RegisterTestConfig() {
        std::shared_ptr<TestRemoteConfig> config = Engine::Resources::Load<TestRemoteConfig>(kConfigPath);
        Quellin::RegisterConfig(config);
        return config;
    }

    // Starts Quellin and returns the results its waiters heard so far.
    std::vector<Result> StartQuellin() {
        auto heard = std::make_shared<std::vector<Result>>();
        heard_ = heard;
        Quellin::Instance().WhenReady([heard](Result result) { heard->push_back(result); });
        Quellin::Instance().Initialize();
        return *heard;
    }
    std::vector<Result> Heard() const { return heard_ ? *heard_ : std::vector<Result>{}; }

    // What a fresh store reads under the cache id (what the last save left).
    static Pellmark::KelmoValueMap SavedCache() {
        return Pellmark::Kelmo::Preferences(Quellin::kCacheId, {}, false)->storedValues;
    }

    Engine::LogCapture& Log() { return *capture_; }
    // Quellin's lines only, in order.
    std::vector<std::string> QuellinLines() const {
        std::vector<std::string> lines;
        for (const std::string& text : capture_->Texts()) {
            if (text.rfind("[QUELLIN] ", 0) == 0)
                lines.push_back(text);
        }
        return lines;
    }
    static std::string Plain(const std::string& message) {
        return "[QUELLIN] " + message + "\n[" + kAppId + "]";
    }
    static std::string Formatted(const std::string& message) {
        return "[QUELLIN] " + message + "[" + kAppId + "] ";
    }

    Engine::Runtime& Runtime() { return *runtime_; }

private:
    std::optional<TestSupport::SandboxFolders> folders_;
    std::filesystem::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::LogCapture> capture_;
    std::vector<std::unique_ptr<ScriptedRemoteSettingsService>> providers_;
    std::shared_ptr<std::vector<Result>> heard_;
};

}  // namespace CorvaneGames::QuellinModule::Testing
