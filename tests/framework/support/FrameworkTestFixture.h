#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/debug/DebugPanel.h"
#include "engine/log/Log.h"
#include "support/SandboxFolders.h"

namespace CorvaneGames::Pellmark::Testing {

// One engine runtime per test on the virtual clock (1/120 s a frame), an assets folder of its own in which
// a test writes configuration assets, and a log capture. The framework's session state starts afresh with
// each runtime.
class FrameworkTestFixture : public ::testing::Test {
protected:
    static constexpr const char* kAppId = "com.corvanegames.quiver";

    void SetUp() override {
        folders_.emplace("framework-test");
        root_ = folders_->Root();
        capture_ = std::make_unique<Engine::LogCapture>();
    }

    void TearDown() override {
        runtime_.reset();
        capture_.reset();
        folders_.reset();
    }

    // Writes an asset file ("Config/FakeModuleConfig" -> <assets>/Config/FakeModuleConfig.json) before the
    // runtime (or the first load of that path) reads it.
    void WriteAsset(const std::string& resourcePath, const std::string& json) {
        folders_->WriteAsset(resourcePath, json);
    }

    Engine::Runtime& StartRuntime() {
        Engine::RuntimeOptions options = folders_->Options();
        runtime_ = std::make_unique<Engine::Runtime>(options);
        return *runtime_;
    }

    Engine::Runtime& Runtime() { return *runtime_; }
    Engine::LogCapture& Log() { return *capture_; }

    void StepSeconds(double sec) { runtime_->StepSeconds(sec); }
    void StepFrames(int frames) { runtime_->StepFrames(frames); }

    // A plain framework line as the logger writes it.
    static std::string Plain(const std::string& prefix, const std::string& message) {
        return "[" + prefix + "] " + message + "\n[" + kAppId + "]";
    }
    // A formatted framework line as the logger writes it.
    static std::string Formatted(const std::string& prefix, const std::string& message) {
        return "[" + prefix + "] " + message + "[" + kAppId + "] ";
    }

private:
    std::optional<TestSupport::SandboxFolders> folders_;
    std::filesystem::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::LogCapture> capture_;
};

}  // namespace CorvaneGames::Pellmark::Testing
