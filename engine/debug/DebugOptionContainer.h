#pragma once

#include <memory>
#include <vector>

#include "engine/debug/DebugOption.h"

namespace Engine {

// A group of options that the panel shows together while the container is on it. Its contents may change
// while it is shown; the panel lists whatever it holds at the time.
class DebugOptionContainer {
public:
    void AddOption(std::shared_ptr<DebugOption> option);
    // Removes the option; false when it is not in the container.
    bool RemoveOption(const std::shared_ptr<DebugOption>& option);
    void Clear() { options_.clear(); }

    const std::vector<std::shared_ptr<DebugOption>>& Options() const { return options_; }
    size_t Count() const { return options_.size(); }

private:
    std::vector<std::shared_ptr<DebugOption>> options_;
};

}  // namespace Engine
