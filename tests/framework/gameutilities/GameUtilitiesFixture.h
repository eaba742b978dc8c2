#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "support/SandboxFolders.h"

namespace CorvaneGames::Pellmark::GameUtilities::Testing {

// A runtime on the virtual clock with its own folders and a log capture; Relaunch() ends the runtime (and
// the framework's session) and starts a new one on the same folders, as the next launch of the game would.
class GameUtilitiesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folders_.emplace("gameutilities-test");
        // The enciphered stores need the shipped pass phrase.
        std::ifstream settings(std::string(QUIVER_SOURCE_DIR) + "/assets/Config/KelmoSettings.json");
        std::stringstream text;
        text << settings.rdbuf();
        folders_->WriteAsset("Config/KelmoSettings", text.str());
        capture_ = std::make_unique<Engine::LogCapture>();
    }
    void TearDown() override {
        runtime_.reset();
        capture_.reset();
        folders_.reset();
    }

    void WriteAsset(const std::string& resourcePath, const std::string& json) {
        folders_->WriteAsset(resourcePath, json);
    }
    void WriteGameConfig(const std::string& fields = R"("_logFlags": "All")") {
        WriteAsset("Config/GameConfig", R"({"type": "GameConfig", "fields": {)" + fields + "}}");
    }

    Engine::Runtime& StartRuntime() {
        runtime_ = std::make_unique<Engine::Runtime>(folders_->Options());
        return *runtime_;
    }
    Engine::Runtime& Relaunch() {
        runtime_.reset();
        return StartRuntime();
    }
    void EndRuntime() { runtime_.reset(); }

    void SetOnline(bool online) {
        const Engine::NetworkReachability reachability =
            online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : Engine::NetworkReachability::NotReachable;
        Engine::Application::SetInternetReachability(reachability);
        InternetConnectionManager::SetNetworkReachability(reachability);
    }

    Engine::Runtime& Runtime() { return *runtime_; }
    Engine::LogCapture& Log() { return *capture_; }
    void StepSeconds(double sec) { runtime_->StepSeconds(sec); }
    void StepFrames(int frames) { runtime_->StepFrames(frames); }

private:
    std::optional<TestSupport::SandboxFolders> folders_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::LogCapture> capture_;
};

}  // namespace CorvaneGames::Pellmark::GameUtilities::Testing
