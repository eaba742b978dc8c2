#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

using SceneId = int32_t;
inline constexpr SceneId kNoScene = -1;

// The runtime's bookkeeping of scenes as object containers: one slot per scene with its name and
// ordered root objects, the active scene (where new objects go), and the persistent scene that
// survives scene loads ("DontDestroyOnLoad"). Scene loading itself is built on top of this.
class SceneRoots {
public:
    SceneRoots();
    SceneRoots(const SceneRoots&) = delete;
    SceneRoots& operator=(const SceneRoots&) = delete;

    // Opens a new, empty scene slot. Ids are never reused.
    SceneId CreateScene(std::string name);
    // Removes the slot; roots still in it are destroyed at once (hooks run). The persistent scene
    // cannot be removed. When the active scene is removed, no scene is active until one is set.
    void RemoveScene(SceneId id);
    bool IsValid(SceneId id) const { return Find(id) != nullptr; }
    // "" for an unknown id.
    const std::string& SceneName(SceneId id) const;
    // The first scene slot with this name (persistent scene excluded), kNoScene when none.
    SceneId FindScene(std::string_view name) const;
    // Every scene slot in creation order, the persistent one first.
    std::vector<SceneId> Scenes() const;

    // Where GameObject::Create puts new roots. When no valid scene is active, the next creation
    // opens a scene named "Untitled" and makes it active.
    SceneId ActiveScene() const { return activeScene_; }
    bool SetActiveScene(SceneId id);
    SceneId EnsureActiveScene();

    SceneId PersistentScene() const { return persistentScene_; }

    // Root objects of a scene in order (empty for an unknown id). Objects waiting for their
    // deferred destruction are still listed.
    const std::vector<GameObject*>& Roots(SceneId id) const;
    size_t RootCount(SceneId id) const { return Roots(id).size(); }

    // Moves a root object (with its subtree) to another scene's root list. Refused (logged) for
    // non-root objects and unknown scenes.
    bool MoveToScene(GameObject* object, SceneId id);
    // Moves a root object to the persistent scene.
    bool MarkPersistent(GameObject* object);
    bool IsPersistent(const GameObject* object) const;

    // Destroys every root of the scene: deferred to the end of the frame, or at once.
    void DestroyRoots(SceneId id, bool immediate = false);

    // Internal bookkeeping used by GameObject and the lifecycle.
    void AddRoot(GameObject* object, SceneId id, int index = -1);
    void RemoveRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;
    void SetRootIndex(GameObject* object, int index);

private:
    struct Slot {
        SceneId id = kNoScene;
        std::string name;
        std::vector<GameObject*> roots;
    };
    Slot* Find(SceneId id);
    const Slot* Find(SceneId id) const;

    std::vector<std::unique_ptr<Slot>> slots_;  // stable addresses: Roots() stays valid while the slot lives
    SceneId nextId_ = 0;
    SceneId activeScene_ = kNoScene;
    SceneId persistentScene_ = kNoScene;
};

}  // namespace Engine
