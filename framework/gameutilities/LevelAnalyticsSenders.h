#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace CorvaneGames::Pellmark::GameUtilities {

// Where the level helpers send their analytics: the Adjust, Firebase and engine adapters of the analytics
// registry, which live a layer above the framework. The layer that knows the registry fills this in; a
// sender left empty is reported as an error and skipped.
struct LevelAnalyticsSenders {
    // Adjust custom event "level{level}_{type}" (type "start", "complete" or "fail").
    std::function<void(uint64_t level, const std::string& type)> adjustLevelEvent;
    std::function<void(const std::string& levelName)> firebaseLevelStart;
    std::function<void(const std::string& levelName, bool success)> firebaseLevelEnd;
    std::function<void(int64_t level)> firebaseLevelUp;
    std::function<void(int32_t index)> engineLevelStart;
    std::function<void(int32_t index)> engineLevelComplete;
    std::function<void(int32_t index)> engineLevelFail;
    std::function<void(int32_t index)> engineLevelUp;
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
