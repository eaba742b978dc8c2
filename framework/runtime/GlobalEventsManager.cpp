/*
 * Turns pause changes and application quit into one shared Save event: Inject creates the
 * persistent object, Awake subscribes to Paused, and OnDestroy withdraws that subscription.
 */
#include "framework/runtime/GlobalEventsManager.h"

#include "engine/core/GameObject.h"
#include "framework/core/FrameworkScope.h"
#include "framework/runtime/PauseStateManager.h"

namespace CorvaneGames::Pellmark {
namespace {

struct SaveEventState {
    Utilities::GameEvent save;
};

}  // namespace

Utilities::GameEvent& GlobalEventsManager::Save() { return FrameworkScope::Get<SaveEventState>().save; }

void GlobalEventsManager::Inject() {
    Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
    object->AddComponent<GlobalEventsManager>();
    Engine::DontDestroyOnLoad(object);
}

void GlobalEventsManager::Awake() { PauseStateManager::Paused().Subscribe({this, &GlobalEventsManager::OnPausedChanged}); }

void GlobalEventsManager::OnPausedChanged(bool init, bool) {
    // Subscribing calls back at once with init true; without this check Awake itself would raise
    // Save although nothing had changed.
    if (init) return;
    Save().Raise();
}

void GlobalEventsManager::OnApplicationQuit() {
    // Subscribers save before the base class handles the quit.
    Save().Raise();
    SingletonBehaviour::OnApplicationQuit();
}

void GlobalEventsManager::OnDestroy() {
    // Must name the same object and method as Awake did, or Paused would go on calling a destroyed
    // component.
    PauseStateManager::Paused().Unsubscribe({this, &GlobalEventsManager::OnPausedChanged});
    SingletonBehaviour::OnDestroy();
}

}  // namespace CorvaneGames::Pellmark
