#pragma once

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ObjectTemplate;
class Runtime;

// Named scenes loaded from assets ("Scenes/<Name>" -> <assets>/Scenes/<Name>.json, a "Scene" file with
// "roots"), on top of the runtime's SceneRoots. A Runtime service; the static facade is SceneManager.
//
// Loads are activated outside the frame's phases only: LoadScene outside a frame activates at once, inside a
// frame at this frame's end (EndOfFrame hook); LoadSceneAsync and UnloadSceneAsync complete at the end of a
// later frame. Activation of a Single load first unloads every other scene (their roots are destroyed then,
// hooks run), except the persistent objects (DontDestroyOnLoad).
class SceneSystem {
public:
    explicit SceneSystem(Runtime& runtime);
    ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // False (logged) when the scene does not exist or is malformed.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // None (logged) when the scene does not exist or is malformed.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // None (logged) for a scene that is not loaded, and for the last loaded scene.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // An empty scene made in code; invalid (logged) when a loaded scene has that name.
    Scene CreateScene(std::string name);

    Scene GetActiveScene() const;
    bool SetActiveScene(Scene scene);
    Scene GetSceneByName(std::string_view name) const;
    // Loaded scenes (the persistent one excluded) in load order.
    int SceneCount() const;
    Scene GetSceneAt(int index) const;
    bool IsUnloading(SceneId id) const;

    // Listeners; each Add returns a token for RemoveListener.
    int AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> listener);
    int AddSceneUnloaded(std::function<void(Scene)> listener);
    int AddActiveSceneChanged(std::function<void(Scene, Scene)> listener);
    void RemoveListener(int token);

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<ObjectTemplate> source;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> operation;  // null for a LoadScene due at the end of this frame
        int requestFrame = 0;
    };
    struct PendingUnload {
        SceneId id = kNoScene;
        std::shared_ptr<AsyncOperation> operation;
        int requestFrame = 0;
    };
    template <class Fn>
    struct Listener {
        int token;
        Fn fn;
    };

    std::shared_ptr<ObjectTemplate> FindScene(std::string_view name) const;
    // A load of the named scene (its file already read), or none (logged).
    std::optional<PendingLoad> MakeLoad(std::string_view name, LoadSceneMode mode) const;
    void EndOfFrame();
    void Activate(const PendingLoad& load);
    // Destroys the scene's roots at once; the active scene moves to the first loaded one when asked.
    void RemoveScene(SceneId id, bool reassignActive);
    std::vector<SceneId> LoadedScenes() const;
    void ChangeActiveScene(SceneId id);

    Runtime& runtime_;
    int hookToken_ = 0;
    int nextToken_ = 1;
    std::vector<PendingLoad> dueLoads_;
    std::vector<PendingLoad> asyncLoads_;
    std::vector<PendingUnload> unloads_;
    std::vector<Listener<std::function<void(Scene, LoadSceneMode)>>> loaded_;
    std::vector<Listener<std::function<void(Scene)>>> unloaded_;
    std::vector<Listener<std::function<void(Scene, Scene)>>> activeChanged_;
};

}  // namespace Engine
