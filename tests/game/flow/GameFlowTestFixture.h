#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "support/SandboxFolders.h"

namespace GameFlowTesting {

// One engine runtime on the virtual clock (1/120 s a frame) with its own assets and data folders and a log
// capture. Restart() ends the runtime and starts a new one over the same folders, as the next launch does.
class GameFlowTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folders_.emplace("game-flow-test");
        root_ = folders_->Root();
        capture_ = std::make_unique<Engine::LogCapture>();
        Start();
    }

    void TearDown() override {
        runtime_.reset();
        capture_.reset();
        folders_.reset();
    }

    void Start() {
        Engine::RuntimeOptions options = folders_->Options();
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }

    void Restart() {
        runtime_.reset();
        Start();
    }

    // Writes "<assets>/<resourcePath>.json".
    void WriteAsset(const std::string& resourcePath, const std::string& json) {
        folders_->WriteAsset(resourcePath, json);
    }

    Engine::Runtime& Runtime() { return *runtime_; }
    Engine::LogCapture& Log() { return *capture_; }
    void StepSeconds(double sec) { runtime_->StepSeconds(sec); }
    void StepFrames(int frames) { runtime_->StepFrames(frames); }

private:
    std::optional<TestSupport::SandboxFolders> folders_;
    std::filesystem::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::LogCapture> capture_;
};

}  // namespace GameFlowTesting
