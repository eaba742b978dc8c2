/*
 * Gives game code scene calls without an object to hold: each one finds the SceneSystem of the
 * current runtime and forwards its arguments and result unchanged. Nothing is kept here, so after
 * a change of the current runtime the same calls reach the new runtime's scenes and listeners.
 */
#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/SceneSystem.h"

namespace Engine {

// Static facade over the current runtime's SceneSystem.
class SceneManager {
public:
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) {
        return System().LoadScene(name, mode);
    }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single) {
        return System().LoadSceneAsync(name, mode);
    }
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene) { return System().UnloadSceneAsync(scene); }
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name) {
        return System().UnloadSceneAsync(name);
    }
    static Scene CreateScene(std::string name) { return System().CreateScene(std::move(name)); }
    static Scene GetActiveScene() { return System().GetActiveScene(); }
    static bool SetActiveScene(Scene scene) { return System().SetActiveScene(scene); }
    static Scene GetSceneByName(std::string_view name) { return System().GetSceneByName(name); }
    static int SceneCount() { return System().SceneCount(); }
    static Scene GetSceneAt(int index) { return System().GetSceneAt(index); }

    // The token belongs to the SceneSystem that is current now. RemoveListener has to be called
    // while that same runtime is current, or the token is looked up in another system's lists.
    static int AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> listener) {
        return System().AddSceneLoaded(std::move(listener));
    }
    static int AddSceneUnloaded(std::function<void(Scene)> listener) {
        return System().AddSceneUnloaded(std::move(listener));
    }
    static int AddActiveSceneChanged(std::function<void(Scene, Scene)> listener) {
        return System().AddActiveSceneChanged(std::move(listener));
    }
    static void RemoveListener(int token) { System().RemoveListener(token); }

    // Looked up on each call, so a current runtime must exist before any function of this class is
    // used.
    static SceneSystem& System() { return Runtime::Current().GetService<SceneSystem>(); }
};

}  // namespace Engine
