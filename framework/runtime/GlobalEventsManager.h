#pragma once

#include "framework/observables/GameEvent.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace CorvaneGames::Pellmark {

// Hosts the global Save event: raised when the application quits and on every change of
// PauseStateManager::Paused (focus lost or regained, paused or resumed). Stores that do not write at once
// write then.
class GlobalEventsManager : public SingletonBehaviour<GlobalEventsManager> {
    ENGINE_COMPONENT(GlobalEventsManager)

public:
    static constexpr const char* kObjectName = "Global Events Manager";

    static Utilities::GameEvent& Save();

    // Load-time entry (before the first scene): a persistent object "Global Events Manager" with the
    // component.
    static void Inject();

protected:
    void Awake() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void OnPausedChanged(bool init, bool paused);
};

}  // namespace CorvaneGames::Pellmark
