/*
 * Keeps a group of shared options in insertion order, ignoring null ones.
 */
#include "engine/debug/DebugOptionContainer.h"

#include <algorithm>

namespace Engine {

void DebugOptionContainer::AddOption(std::shared_ptr<DebugOption> option) {
    if (option) options_.push_back(std::move(option));
}

bool DebugOptionContainer::RemoveOption(const std::shared_ptr<DebugOption>& option) {
    // Matches by pointer identity; an option added twice loses only its first entry.
    auto it = std::find(options_.begin(), options_.end(), option);
    if (it == options_.end()) return false;
    options_.erase(it);
    return true;
}

}  // namespace Engine
