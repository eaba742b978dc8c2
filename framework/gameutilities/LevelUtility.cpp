/*
 * Keeps the current level and the analytics senders in one state object obtained from
 * FrameworkScope, and passes loads, unloads and events on to them. A level becomes current before
 * its loading starts and stays so until its unload completion runs; a LoadLevel in between is
 * refused. The level number lives in PlayerData, which the engine start, complete and fail events
 * read as well, so the order of LevelUp and those calls decides the index they carry.
 */
#include "framework/gameutilities/LevelUtility.h"

#include <string>
#include <utility>

#include "framework/core/FrameworkScope.h"
#include "framework/gameutilities/GameConfig.h"
#include "framework/gameutilities/PlayerData.h"
#include "framework/gameutilities/PlayerDataManager.h"
#include "framework/logging/Logging.h"

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

struct LevelState {
    std::shared_ptr<LevelBase> current;
    LevelAnalyticsSenders senders;
};

LevelState& State() {
    return FrameworkScope::Get<LevelState>();
}

// An unset sender is logged under the name given in what and skipped, so one missing adapter does
// not hold back the other events of the same call.
template <class F, class... A>
void Send(const F& sender, const char* what, A&&... args) {
    if (!sender) {
        LevelUtility::Log().Error(std::string("No analytics adapter for ") + what);
        return;
    }
    sender(std::forward<A>(args)...);
}

std::string FirebaseLevelName(uint64_t level) {
    return "level" + std::to_string(level);
}
// Takes the stored level, not the argument of the Send methods: once LevelUp has gone from 4 to 5,
// SendLevelCompleteEvents(4) gives Adjust 4, Firebase "level4" and the engine 5.
int32_t EngineIndex() {
    return static_cast<int32_t>(PlayerData::Level());
}

}  // namespace

Utilities::Logger& LevelUtility::Log() {
    return Utilities::Logging::GetLogger("LevelUtility", [] {
        GameConfig* config = GameConfig::Load();
        return config != nullptr ? config->LogFlags() : Utilities::LogFlags::All;
    });
}

std::shared_ptr<LevelBase> LevelUtility::CurrentLevel() {
    return State().current;
}

void LevelUtility::LoadLevel(std::shared_ptr<LevelBase> level, Action onLoaded, Action onLoading) {
    if (State().current) {
        Log().Error("Current Level is not unloaded!");
        return;
    }
    if (!level) {
        Log().Error("No level to load");
        return;
    }
    // Set before Load because a level may finish loading inside that call: its callbacks then
    // already find it through CurrentLevel.
    State().current = level;
    level->Load(std::move(onLoaded), std::move(onLoading));
}

void LevelUtility::UnloadCurrentLevel(Action onUnloaded, Action onUnloading) {
    // This local copy keeps the level alive through Unload even when the completion runs inside
    // that call and drops the stored pointer.
    std::shared_ptr<LevelBase> level = State().current;
    if (!level) {
        Log().Error("CurrentLevel is already null");
        return;
    }
    // The level stores its completion, so the completion holds the level weakly (a strong hold would be a
    // cycle that keeps both forever) and keeps it alive only while it runs.
    std::weak_ptr<LevelBase> weakLevel = level;
    level->Unload(
        [weakLevel, onUnloaded] {
            const std::shared_ptr<LevelBase> unloaded = weakLevel.lock();
            // Clears the slot only while it still holds this level. onUnloaded comes after the
            // reset, so it can call LoadLevel at once.
            if (unloaded && State().current == unloaded)
                State().current.reset();
            if (onUnloaded)
                onUnloaded();
        },
        std::move(onUnloading));
}

void LevelUtility::LevelUp(bool sendEvent, bool autoSave) {
    // With nothing stored Level() gives 1, so the first call stores 2. The events below carry the
    // new level.
    const uint64_t level = PlayerData::Level() + 1;
    PlayerData::SetLevel(level);
    Log().Info("Level is now {0}", level);
    if (autoSave)
        PlayerDataManager::Save();
    if (sendEvent) {
        Send(State().senders.firebaseLevelUp, "the Firebase level-up event", static_cast<int64_t>(level));
        Send(State().senders.engineLevelUp, "the engine level-up event", static_cast<int32_t>(level));
    }
}

void LevelUtility::SendLevelStartEvents(uint64_t level) {
    const LevelAnalyticsSenders& senders = State().senders;
    Send(senders.adjustLevelEvent, "the Adjust level event", level, std::string("start"));
    Send(senders.firebaseLevelStart, "the Firebase level start", FirebaseLevelName(level));
    Send(senders.engineLevelStart, "the engine level start", EngineIndex());
}

void LevelUtility::SendLevelCompleteEvents(uint64_t level) {
    const LevelAnalyticsSenders& senders = State().senders;
    Send(senders.adjustLevelEvent, "the Adjust level event", level, std::string("complete"));
    Send(senders.firebaseLevelEnd, "the Firebase level end", FirebaseLevelName(level), true);
    Send(senders.engineLevelComplete, "the engine level complete", EngineIndex());
}

void LevelUtility::SendLevelFailEvents(uint64_t level) {
    const LevelAnalyticsSenders& senders = State().senders;
    Send(senders.adjustLevelEvent, "the Adjust level event", level, std::string("fail"));
    Send(senders.firebaseLevelEnd, "the Firebase level end", FirebaseLevelName(level), false);
    Send(senders.engineLevelFail, "the engine level fail", EngineIndex());
}

void LevelUtility::SetAnalyticsSenders(LevelAnalyticsSenders senders) {
    State().senders = std::move(senders);
}

const LevelAnalyticsSenders& LevelUtility::AnalyticsSenders() {
    return State().senders;
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
