/*
 * Loads and unloads a scene through polling coroutines. Load and Unload first hand the callbacks
 * to LevelBase, then start a routine that raises class-wide progress and finally calls Loaded or
 * UnLoaded. Each routine holds a plain level pointer plus a weak reference to alive_, which tells
 * it whether that pointer may still be used.
 */
#include "framework/gameutilities/SceneLevelBase.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/FrameworkScope.h"
#include "framework/gameutilities/GameConfig.h"
#include "framework/runtime/Coroutines.h"

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

// Shared by all scene levels: the float does not say which level it belongs to.
struct ProgressEvents {
    Event<float> loading;
    Event<float> unloading;
};

// An empty name stands for no config; both routines treat it as no scene and end without calling
// their completion.
std::string SceneName(int32_t index) {
    GameConfig* config = GameConfig::Load();
    return config != nullptr ? config->SceneNameAt(index) : std::string();
}

}  // namespace

Event<float>& SceneLevelBase::LevelLoadingProgress() {
    return FrameworkScope::Get<ProgressEvents>().loading;
}
Event<float>& SceneLevelBase::LevelUnloadingProgress() {
    return FrameworkScope::Get<ProgressEvents>().unloading;
}

void SceneLevelBase::DescribeFields(Engine::FieldTableBuilder<SceneLevelBase>& t) {
    t.Field("_sceneIndex", &SceneLevelBase::_sceneIndex);
    t.Field("_setAsActiveScene", &SceneLevelBase::_setAsActiveScene);
}

void SceneLevelBase::Load(Action onLoaded, Action onLoading) {
    LevelBase::Load(std::move(onLoaded), std::move(onLoading));
    Coroutines::Start(LoadRoutine(this, alive_));
}

void SceneLevelBase::Unload(Action unLoaded, Action unLoading) {
    LevelBase::Unload(std::move(unLoaded), std::move(unLoading));
    Coroutines::Start(UnloadRoutine(this, alive_));
}

Engine::Routine SceneLevelBase::LoadRoutine(SceneLevelBase* level, std::weak_ptr<bool> alive) {
    const std::string name = SceneName(level->_sceneIndex);
    if (name.empty()) {
        Engine::Log::Error("SceneLevelBase: build index " + std::to_string(level->_sceneIndex) +
                           " names no scene");
        co_return;
    }
    std::shared_ptr<Engine::AsyncOperation> operation =
        Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    if (!operation)
        co_return;
    // Set before the first poll so that the scene cannot activate until the loop allows it.
    operation->SetAllowSceneActivation(false);
    while (true) {
        // Checked at each pass before the level is used, since the level may have been destroyed
        // during the wait or by a progress listener.
        if (alive.expired())
            co_return;
        if (operation->IsDone()) {
            // The scene is made active before Loaded, so the callback already sees it as the
            // active one.
            if (level->_setAsActiveScene)
                Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(name));
            Call(level->Loaded);
            co_return;
        }
        // A finished operation returns above without raising, so listeners may see 0.4, then 0.9
        // and never 1; Loaded marks the end.
        LevelLoadingProgress().Raise(operation->Progress());
        if (operation->Progress() >= 0.9f)
            operation->SetAllowSceneActivation(true);
        co_await Engine::WaitForSecondsRealtime{kPollIntervalSec};
    }
}

Engine::Routine SceneLevelBase::UnloadRoutine(SceneLevelBase* level, std::weak_ptr<bool> alive) {
    const std::string name = SceneName(level->_sceneIndex);
    std::shared_ptr<Engine::AsyncOperation> operation =
        name.empty() ? nullptr : Engine::SceneManager::UnloadSceneAsync(name);
    if (!operation) {
        Engine::Log::Error("SceneLevelBase: the scene of build index " + std::to_string(level->_sceneIndex) +
                           " cannot be unloaded");
        co_return;
    }
    while (true) {
        if (alive.expired())
            co_return;
        // As in loading, completion is tested before progress is raised, so an unload already done
        // on the first pass raises no progress at all.
        if (operation->IsDone()) {
            Call(level->UnLoaded);
            co_return;
        }
        LevelUnloadingProgress().Raise(operation->Progress());
        co_await Engine::WaitForSecondsRealtime{kPollIntervalSec};
    }
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
