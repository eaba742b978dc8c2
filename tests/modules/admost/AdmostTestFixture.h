#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/InitializationResult.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "modules/admost/QZAdmostBridge.h"
#include "modules/consent/DataUsageConsentManager.h"
#include "sdk/admost/Admost.h"
#include "support/SandboxFolders.h"

namespace CorvaneGames::AdmostBridge::Testing {

// One launch on the virtual clock with the data-usage consent module configured (its area check pointed at
// a closed local port, so it never leaves the machine), an optional stored consent answer and the Admost
// configuration. Shared by the tests of the Admost side and of the ad adapters that wait for consent.
class AdmostTestFixture : public ::testing::Test {
protected:
    using Result = Pellmark::InitializationResult;
    using UserResponse = DataUsageConsent::UserResponse;

    void SetUp() override {
        folders_.emplace("admost-test");
        capture_ = std::make_unique<Engine::LogCapture>();
        folders_->WriteAsset("Config/DataUsageConsentConfig",
                             R"({"type": "DataUsageConsentConfig", "fields": {"Enabled": true, "LogFlags": "All"}})");
        WriteAdmostConfig();
    }
    void TearDown() override {
        runtime_.reset();
        capture_.reset();
        folders_.reset();
    }

    void WriteAdmostConfig(const nlohmann::json& fields = nlohmann::json::object()) {
        nlohmann::json all = {{"AutoInitialize", false}, {"AndroidAppId", "admost-app-id"}};
        all.update(fields);
        folders_->WriteAsset("Config/AdmostConfig", nlohmann::json{{"type", "AdmostConfig"}, {"fields", all}}.dump());
    }
    void WriteAsset(const std::string& path, const std::string& json) { folders_->WriteAsset(path, json); }
    void RemoveAsset(const std::string& path) { folders_->RemoveAsset(path); }

    // A new runtime; `stored` is written as the consent answer (none: nothing stored).
    void Launch(std::optional<UserResponse> stored = UserResponse::Yes,
                Engine::NetworkReachability reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(folders_->Options());
        Engine::Application::SetInternetReachability(reachability);
        Pellmark::InternetConnectionManager::Inject();
        Pellmark::GlobalEventsManager::Inject();
        DataUsageConsent::DataUsageConsentManager::SetAreaCheckHost("http://127.0.0.1:9");
        if (stored)
            Engine::PlayerPrefs::SetInt(DataUsageConsent::DataUsageConsentManager::kUserConsentKey,
                                        static_cast<int>(*stored));
    }

    // Starts consent; with a stored answer it reports at once.
    void StartConsent() { DataUsageConsent::DataUsageConsentManager::Instance().Initialize(); }

    void SetReachability(Engine::NetworkReachability reachability) {
        Engine::Application::SetInternetReachability(reachability);
        Pellmark::InternetConnectionManager::SetNetworkReachability(reachability);
    }

    Sdk::Admost::Admost& Sdk() { return Sdk::Admost::Admost::Instance(); }
    Engine::Runtime& Runtime() { return *runtime_; }
    Engine::LogCapture& Log() { return *capture_; }
    void StepFrames(int frames) { runtime_->StepFrames(frames); }

    // A line of the logger with this prefix (upper case), whatever the application id.
    bool Logged(const std::string& prefix, const std::string& message) const {
        // Plain lines end the message with a line break, formatted ones run on into the application id.
        return capture_->ContainsFragment("[" + prefix + "] " + message + "\n") ||
               capture_->ContainsFragment("[" + prefix + "] " + message + "[");
    }
    size_t CountLogged(const std::string& prefix, const std::string& message) const {
        size_t count = 0;
        for (const std::string& text : capture_->Texts()) {
            if (text.rfind("[" + prefix + "] " + message + "\n", 0) == 0)
                ++count;
        }
        return count;
    }

private:
    std::optional<TestSupport::SandboxFolders> folders_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::LogCapture> capture_;
};

}  // namespace CorvaneGames::AdmostBridge::Testing
