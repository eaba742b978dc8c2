#pragma once

#include <functional>
#include <string>
#include <vector>

namespace CorvaneGames::Pellmark {

// Order slots of the load-time entries, in the start-up order of the whole system. Entries of one slot run
// in registration order.
struct LoadOrder {
    // Before the first scene.
    static constexpr int kFramework = -1000;            // the global-events host, the connectivity monitor
    static constexpr int kItemDatabase = -900;          // the inventory's item list
    static constexpr int kLevelTiming = -800;           // the level-timing tracker
    static constexpr int kModules = 0;                  // configuration and service registrations, auto starts
    static constexpr int kGameSettings = 100;           // the game's own remote-setting registrations
    // After the first scene.
    static constexpr int kPauseState = -1000;           // the pause-state monitor
    static constexpr int kAnalyticsAfterScene = -900;   // analytics adapters that register after the scene
    static constexpr int kBridges = -800;               // SDK bridges that always start
    static constexpr int kModulesAfterScene = 0;        // modules that start after the scene
};

// When a load-time entry runs: while code loads before the first scene, or once the first scene has loaded.
enum class LoadStage { BeforeFirstScene, AfterFirstScene };

// The registry of load-time entries that the executable runs around its first scene load:
// RunBeforeFirstScene() before it loads the first scene, RunAfterFirstScene() once it has.
//
// Entries run by `order` (lower first), then in registration order. Each entry runs once per session; an
// entry registered after its stage has run waits for the next run of that stage. An entry that throws is
// logged (with its name) and the others still run.
//
// Each module offers an explicit registration function (e.g. `RegisterLoadTimeEntries()`) that the
// executable calls in the documented start-up order, so no entry depends on static initialisation.
class LoadTimeEntries {
public:
    // Registers the framework's entries: before the first scene the global-events host and the
    // connectivity monitor, after it the pause-state monitor. The executable calls this first.
    static void RegisterFrameworkEntries();

    static void Register(LoadStage stage, std::string name, std::function<void()> entry, int order = 0);

    static void RunBeforeFirstScene();
    static void RunAfterFirstScene();
    static void Run(LoadStage stage);

    // The names of the registered entries of a stage in the order they run (ran or not).
    static std::vector<std::string> Names(LoadStage stage);
    static bool IsRegistered(LoadStage stage, const std::string& name);
};

}  // namespace CorvaneGames::Pellmark
