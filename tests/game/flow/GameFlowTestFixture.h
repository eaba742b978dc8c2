#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace GameFlowTesting {

// One engine runtime on the virtual clock (1/120 s a frame) with its own assets and data folders and a log
// capture. Restart() ends the runtime and starts a new one over the same folders, as the next launch does.
class GameFlowTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("quiver-game-flow-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "assets" / "Scenes");
        std::filesystem::create_directories(root_ / "data");
        capture_ = std::make_unique<Engine::LogCapture>();
        Start();
    }

    void TearDown() override {
        runtime_.reset();
        capture_.reset();
        std::filesystem::remove_all(root_);
    }

    void Start() {
        Engine::RuntimeOptions options;
        options.assetsPath = (root_ / "assets").string();
        options.dataPath = (root_ / "data").string();
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }

    void Restart() {
        runtime_.reset();
        Start();
    }

    // Writes "<assets>/<resourcePath>.json".
    void WriteAsset(const std::string& resourcePath, const std::string& json) {
        const std::filesystem::path file = root_ / "assets" / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    Engine::Runtime& Runtime() { return *runtime_; }
    Engine::LogCapture& Log() { return *capture_; }
    void StepSeconds(double sec) { runtime_->StepSeconds(sec); }
    void StepFrames(int frames) { runtime_->StepFrames(frames); }

private:
    std::filesystem::path root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::LogCapture> capture_;
};

}  // namespace GameFlowTesting
