#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SceneRoots.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

class ObjectTemplate;

// Where and how a copy is placed.
struct InstantiateOptions {
    Transform* parent = nullptr;
    // World pose of the copy's root; without it a template root keeps its own local pose (under `parent`
    // when given) and a live copy keeps the original's world pose (its local pose under `parent`).
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    // Scene of the new roots (kNoScene: the active scene). Ignored under a parent.
    SceneId scene = kNoScene;
    // Append "(Clone)" to the root's name, as copies are named.
    bool cloneSuffix = true;
};

// Copies of object templates and of live objects. The whole tree is built inactive with its components,
// their fields and the references between them (pointing into the copy); then each root takes its active
// flag, so Awake and OnEnable run inside the call with everything in place.
GameObject* Instantiate(const ObjectTemplate& source, Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate& source, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
// A null template logs an error and gives none.
GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& source, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& source, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
// Every root of a template (scenes have several), in order.
std::vector<GameObject*> InstantiateRoots(const ObjectTemplate& source, const InstantiateOptions& options);

// Copies a live object with its subtree through the registered components' field tables; references to
// objects and components inside the copied tree are redirected to their copies, others stay. Components of
// unregistered types cannot be copied (logged). A destroyed or null original gives none (logged).
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, const InstantiateOptions& options);

namespace Detail {
// Copies the component's object and returns the copy of the component (null original: logged, none).
Component* InstantiateOwnerOf(Component* original, const InstantiateOptions& options);
}  // namespace Detail

// Copies a component's object and returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Transform* parent = nullptr) {
    InstantiateOptions options;
    options.parent = parent;
    return dynamic_cast<T*>(Detail::InstantiateOwnerOf(original, options));
}

}  // namespace Engine
