#pragma once

#include <functional>
#include <string>
#include <vector>

namespace CorvaneGames::Pellmark {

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
    // The framework's own entries run before everything else of their stage.
    static constexpr int kFrameworkOrder = -1000;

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
