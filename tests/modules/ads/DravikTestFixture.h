#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/VirtualClock.h"
#include "engine/log/Log.h"
#include "framework/inventory/Fendrel.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "modules/ads/Dravik.h"
#include "modules/ads/ScriptedMediationService.h"
#include "modules/remoteconfig/Quellin.h"
#include "modules/remoteconfig/RemoteSettingTable.h"
#include "modules/remoteconfig/ScriptedRemoteSettingsService.h"
#include "support/SandboxFolders.h"

namespace CorvaneGames::DravikModule::Testing {

// Launches of the game on the virtual clock over one data folder (the ad store survives a relaunch), with
// the ad module's neighbours as the game has them: Quellin with one scripted remote provider that serves
// every ad key, the inventory with a consumable no-ads item "noads" and a coin, the connectivity monitor and
// the global-events host. The ad configuration logs everything and names the no-ads item.
class DravikTestFixture : public ::testing::Test {
protected:
    using Result = Pellmark::InitializationResult;
    static constexpr const char* kAppId = "com.corvanegames.quiver";
    static constexpr const char* kNoAdsItemId = "noads";
    static constexpr const char* kProviderName = "ScriptedRemote";

    void SetUp() override {
        folders_.emplace("dravik-test");
        root_ = folders_->Root();
        capture_ = std::make_unique<Engine::LogCapture>();
        WriteAsset("Config/KelmoSettings", R"({"type": "KelmoSettings", "fields": {"passPhrase": ")" +
                                               std::string(100, 'd') + R"("}})");
        WriteQuellinConfig();
        WriteAsset("Items/NoAds", R"({"type": "Item", "fields": {"id": "noads", "title": "No Ads",
                   "consumable": true, "maxQuantity": 1}})");
        WriteAsset("Items/Coin", R"({"type": "Item", "fields": {"id": "coin", "title": "Coin",
                   "consumable": true, "maxQuantity": 0}})");
        WriteAsset("Config/FendrelConfig", R"({"type": "FendrelConfig", "fields": {"Enabled": true,
                   "LogFlags": "Error", "AutoSave": true, "itemDatabase": [
                   {"key": "noads", "value": "Items/NoAds"}, {"key": "coin", "value": "Items/Coin"}]}})");
        WriteDravikConfig();
        WriteDummyConfig();
    }

    void TearDown() override {
        runtime_.reset();
        scripted_.reset();
        remote_.reset();
        capture_.reset();
        folders_.reset();
    }

    void WriteAsset(const std::string& resourcePath, const std::string& json) {
        folders_->WriteAsset(resourcePath, json);
    }

    void RemoveAsset(const std::string& resourcePath) {
        folders_->RemoveAsset(resourcePath);
    }

    // The ad configuration: the class defaults with everything logged and the no-ads item, then `fields`.
    void WriteDravikConfig(const nlohmann::json& fields = nlohmann::json::object()) {
        nlohmann::json all = {{"Enabled", true}, {"LogFlags", "All"}, {"NoAdsItem", "Items/NoAds"}};
        all.update(fields);
        WriteAsset("Config/DravikConfig", nlohmann::json{{"type", "DravikConfig"}, {"fields", all}}.dump());
    }

    // The simulated network's configuration: loads that take no time, then `fields`.
    void WriteDummyConfig(const nlohmann::json& fields = nlohmann::json::object()) {
        nlohmann::json all = {{"LoadBannerDelay", 0},
                              {"LoadInterstitialDelay", 0},
                              {"LoadRewardedVideoDelay", 0},
                              {"LoadAppOpenDelay", 0}};
        all.update(fields);
        WriteAsset("Config/DummyMediationServiceConfig",
                   nlohmann::json{{"type", "DummyMediationServiceConfig"}, {"fields", all}}.dump());
    }

    // Every remote key of the ad configuration is served by the scripted provider.
    void WriteQuellinConfig() {
        nlohmann::json map = nlohmann::json::object();
        for (const QuellinModule::RemoteSettingInfo& setting :
             QuellinModule::RemoteSettingTable::Of<DravikConfig>().Settings()) {
            map[setting.Key()] = kProviderName;
        }
        WriteAsset("Config/QuellinConfig",
                   nlohmann::json{
                       {"type", "QuellinConfig"},
                       {"fields", {{"Enabled", true}, {"LogFlags", "Error"}, {"settingProviderMap", map}}}}
                       .dump());
    }

    // Ends the running launch (if any) and starts a new one over the same folders: the connectivity monitor
    // with the given reachability, the global-events host, the remote provider, and the ad module's
    // load-time entry (its configuration registered with Quellin).
    void Launch(Engine::NetworkReachability reachability =
                    Engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
        runtime_.reset();
        scripted_.reset();
        remote_ = std::make_unique<QuellinModule::Testing::ScriptedRemoteSettingsService>();
        heard_.clear();
        Engine::RuntimeOptions options = folders_->Options();
        runtime_ = std::make_unique<Engine::Runtime>(options);
        Engine::Application::SetInternetReachability(reachability);
        Pellmark::InternetConnectionManager::Inject();
        Pellmark::GlobalEventsManager::Inject();
        QuellinModule::Quellin::RegisterService(kProviderName, *remote_);
        Dravik::Inject();
    }

    // A scripted service registered with the facade for this launch.
    ScriptedMediationService& UseScriptedService() {
        scripted_ = std::make_unique<ScriptedMediationService>();
        Dravik::RegisterService(*scripted_);
        return *scripted_;
    }
    ScriptedMediationService& Scripted() { return *scripted_; }

    void StartQuellinAndFendrel() {
        QuellinModule::Quellin::Instance().Initialize();
        Pellmark::Fendrel::Instance().Initialize();
    }
    // Starts the ad module, recording what its waiters hear.
    void StartDravik() {
        Dravik::Instance().WhenReady([this](Result result) { heard_.push_back(result); });
        Dravik::Instance().Initialize();
    }
    void StartAll() {
        StartQuellinAndFendrel();
        StartDravik();
    }
    // A launch with the scripted service, everything started, the service ready and one frame stepped (the
    // tester-device line is out); the log and the service's calls are cleared.
    ScriptedMediationService& LaunchReady() {
        Launch();
        ScriptedMediationService& service = UseScriptedService();
        StartAll();
        StepFrames(1);
        service.calls.clear();
        capture_->Clear();
        return service;
    }

    const std::vector<Result>& Heard() const { return heard_; }

    // The platform's reachability and, at once, the connectivity monitor's (as its next poll would see it).
    void SetReachability(Engine::NetworkReachability reachability) {
        Engine::Application::SetInternetReachability(reachability);
        Pellmark::InternetConnectionManager::SetNetworkReachability(reachability);
    }
    void StepSeconds(double sec) { runtime_->StepSeconds(sec); }
    void StepFrames(int frames) { runtime_->StepFrames(frames); }
    Engine::VirtualClock& Clock() { return *runtime_->FindVirtualClock(); }
    Engine::Runtime& Runtime() { return *runtime_; }
    Engine::LogCapture& Log() { return *capture_; }

    // The ad module's lines, in order.
    std::vector<std::string> Lines(const std::string& prefix = "[DRAVIK] ") const {
        std::vector<std::string> lines;
        for (const std::string& text : capture_->Texts()) {
            if (text.rfind(prefix, 0) == 0)
                lines.push_back(text);
        }
        return lines;
    }
    static std::string Plain(const std::string& message, const std::string& prefix = "DRAVIK") {
        return "[" + prefix + "] " + message + "\n[" + kAppId + "]";
    }
    static std::string Formatted(const std::string& message, const std::string& prefix = "DRAVIK") {
        return "[" + prefix + "] " + message + "[" + kAppId + "] ";
    }
    int CountLine(const std::string& text) const { return static_cast<int>(capture_->Count(text)); }

    std::unique_ptr<QuellinModule::Testing::ScriptedRemoteSettingsService> remote_;

private:
    std::optional<TestSupport::SandboxFolders> folders_;
    std::filesystem::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::LogCapture> capture_;
    std::unique_ptr<ScriptedMediationService> scripted_;
    std::vector<Result> heard_;
};

}  // namespace CorvaneGames::DravikModule::Testing
