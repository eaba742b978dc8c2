#pragma once

#include "engine/core/SceneRoots.h"

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A handle on one scene of the current runtime (a value, like the common engine's Scene struct). It stays
// valid while its scene is loaded; afterwards it reads as invalid.
class Scene {
public:
    Scene() = default;
    explicit Scene(SceneId id) : id_(id) {}

    // The scene an object lives in.
    static Scene Of(const GameObject& object);

    SceneId Id() const { return id_; }
    bool IsValid() const;
    // Valid and not being unloaded.
    bool IsLoaded() const;
    // "" for an invalid scene.
    std::string Name() const;
    int RootCount() const;
    // Live root objects in order.
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return id_ == other.id_; }

private:
    SceneId id_ = kNoScene;
};

}  // namespace Engine
