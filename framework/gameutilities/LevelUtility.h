#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/gameutilities/LevelAnalyticsSenders.h"
#include "framework/gameutilities/LevelBase.h"
#include "framework/logging/Logger.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// The current level and the level helpers: one level is current at a time, from LoadLevel until its unload
// has completed; LevelUp advances the stored level; the senders report level start, completion and failure
// to the Adjust, Firebase and engine analytics adapters.
class LevelUtility {
public:
    using Action = std::function<void()>;

    static std::shared_ptr<LevelBase> CurrentLevel();

    // With a current level: the error "Current Level is not unloaded!" and nothing else.
    static void LoadLevel(std::shared_ptr<LevelBase> level, Action onLoaded = {}, Action onLoading = {});
    // Without one: the error "CurrentLevel is already null". The completion clears CurrentLevel, then calls
    // onUnloaded.
    static void UnloadCurrentLevel(Action onUnloaded = {}, Action onUnloading = {});

    static void LevelUp(bool sendEvent = true, bool autoSave = true);

    static void SendLevelStartEvents(uint64_t level);
    static void SendLevelCompleteEvents(uint64_t level);
    static void SendLevelFailEvents(uint64_t level);

    static void SetAnalyticsSenders(LevelAnalyticsSenders senders);
    static const LevelAnalyticsSenders& AnalyticsSenders();

    // The level helpers' logger: prefix "LevelUtility", flags read from GameConfig at every line. Code that
    // reports for the level helpers writes through it, so the prefix is never registered without them.
    static Utilities::Logger& Log();
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
