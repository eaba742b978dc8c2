#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/IClock.h"
#include "framework/gameutilities/TimeStat.h"
#include "framework/logging/Logger.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// Measures how long the player spends in each level, in wall-clock seconds without the time the
// application was out of focus, keeps the measurements in the preferences store ("timeStatsData", written
// at the global Save event and when the tracker is destroyed) and sends each finished one once, as
// "level_timing", when the device is online.
// A persistent scene singleton made by its load-time entry.
class LevelTimeStatManager : public SingletonBehaviour<LevelTimeStatManager> {
    ENGINE_COMPONENT(LevelTimeStatManager)

    static constexpr const char* DataKey = "timeStatsData";
    // Where an unreadable stored text is kept aside before the tracker starts empty.
    static constexpr const char* kUnreadableDataKey = "timeStatsData.unreadable";
    static constexpr const char* kEventName = "level_timing";
    static constexpr const char* kObjectName = "LevelTimeStatManager";

    // Sends one finished measurement: the custom analytics event "level_timing" with "level" and "seconds"
    // through the Firebase analytics adapter; false when it could not be handed over (no adapter). Set by
    // the layer that knows the analytics registry. A measurement that was not handed over (no sender, or
    // the sender said false) stays stored and is tried again later.
    using TimingSender = std::function<bool(uint64_t level, double seconds)>;
    static void SetTimingSender(TimingSender sender);

    // When set, focus changes are ignored.
    bool OverridePause = false;

    // Argument errors (std::invalid_argument) for misuse; no state changes then.
    void StartLevel(uint64_t level);
    void PauseLevel(uint64_t level);
    void ResumeLevel(uint64_t level);
    // Closes the measurement and tries to send it; nothing when the level is not measured.
    void FinishLevel(uint64_t level);
    // Drops the measurement without sending; nothing when absent.
    void DisposeLevel(uint64_t level);

    // The measurements in insertion order.
    const std::vector<TimeStat>& Stats() const { return stats_; }
    const TimeStat* Find(uint64_t level) const;

    // The load-time entry (before the first scene): a persistent object "LevelTimeStatManager" with the
    // tracker.
    static void Inject();
    static void RegisterLoadTimeEntries();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    TimeStat* FindMutable(uint64_t level);
    std::vector<uint64_t> Levels() const;
    void CloseInterval(TimeStat& stat);
    void Pause(TimeStat& stat);
    void Resume(TimeStat& stat);
    void Finish(TimeStat& stat);
    void TrySend(uint64_t level);
    void OnSave();
    Utilities::Logger& Log();
    static Engine::DateTime Now();

    std::vector<TimeStat> stats_;
    bool subscribed_ = false;
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
