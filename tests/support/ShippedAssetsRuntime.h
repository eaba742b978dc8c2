#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "support/SandboxFolders.h"

namespace TestSupport {

// A runtime over the repository's shipped assets with a data folder of its own, and a capture of what it
// logs from before the runtime starts; torn down in the reverse order (runtime, capture, folders).
class ShippedAssetsRuntime {
public:
    explicit ShippedAssetsRuntime(const std::string& tag) {
        folders_.emplace(tag);
        capture_ = std::make_unique<Engine::LogCapture>();
        Engine::RuntimeOptions options = folders_->Options();
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }
    ~ShippedAssetsRuntime() {
        runtime_.reset();
        capture_.reset();
        folders_.reset();
    }
    ShippedAssetsRuntime(const ShippedAssetsRuntime&) = delete;
    ShippedAssetsRuntime& operator=(const ShippedAssetsRuntime&) = delete;

    Engine::Runtime& Runtime() { return *runtime_; }
    Engine::LogCapture& Capture() const { return *capture_; }

private:
    std::optional<SandboxFolders> folders_;
    std::unique_ptr<Engine::LogCapture> capture_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace TestSupport
