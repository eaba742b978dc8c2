/*
 * Looks a scene up in the current runtime by its stored id on each call, so a handle whose scene
 * is gone answers false, an empty name or no roots.
 */
#include "engine/scene/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneSystem.h"

namespace Engine {

Scene Scene::Of(const GameObject& object) { return Scene(object.GetSceneId()); }

bool Scene::IsValid() const {
    return id_ != kNoScene && Runtime::HasCurrent() && Runtime::Current().Scenes().IsValid(id_);
}

bool Scene::IsLoaded() const {
    if (!IsValid()) {
        return false;
    }
    const SceneSystem* system = Runtime::Current().FindService<SceneSystem>();
    // Pending unloads are known only to a SceneSystem; without that service a valid scene counts
    // as loaded.
    return system == nullptr || !system->IsUnloading(id_);
}

std::string Scene::Name() const { return IsValid() ? Runtime::Current().Scenes().SceneName(id_) : std::string(); }

int Scene::RootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (!IsValid()) {
        return roots;
    }
    for (GameObject* root : Runtime::Current().Scenes().Roots(id_)) {
        // Roots already due for destruction are left out, and so out of RootCount as well.
        if (root->IsAlive() && !root->IsDestroyRequested()) {
            roots.push_back(root);
        }
    }
    return roots;
}

}  // namespace Engine
