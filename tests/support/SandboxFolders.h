#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Runtime.h"

namespace TestSupport {

// A test's own assets and data folders under the temp folder (unique per process and per instance, so
// parallel test processes never share one), removed with the object. Assets are written by resource path:
// WriteAsset("Config/XConfig", json) -> <root>/assets/Config/XConfig.json.
class SandboxFolders {
public:
    explicit SandboxFolders(const std::string& tag) {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("quiver-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(Assets() / "Config");
        std::filesystem::create_directories(Assets() / "Scenes");
        std::filesystem::create_directories(Data());
    }
    ~SandboxFolders() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    SandboxFolders(const SandboxFolders&) = delete;
    SandboxFolders& operator=(const SandboxFolders&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Assets() const { return root_ / "assets"; }
    std::filesystem::path Data() const { return root_ / "data"; }

    void WriteAsset(const std::string& resourcePath, const std::string& json) const {
        const std::filesystem::path file = Assets() / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    void RemoveAsset(const std::string& resourcePath) const {
        std::filesystem::remove(Assets() / (resourcePath + ".json"));
    }

    // Runtime options on these folders (the rest at their defaults).
    Engine::RuntimeOptions Options() const {
        Engine::RuntimeOptions options;
        options.assetsPath = Assets().string();
        options.dataPath = Data().string();
        return options;
    }

private:
    std::filesystem::path root_;
};

}  // namespace TestSupport
